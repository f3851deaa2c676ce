/*
 * Runs a child process and catches its output in a scratch file, which is read back only for the
 * error message.
 */
#include "Tools/ContentBuild/Support/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Content.h"
#include "Tools/ContentBuild/Support/Files.h"

namespace content {

void runProgram(std::vector<std::string> commandLine) {
    std::vector<char*> arguments;
    // The pointers lead into commandLine, this function's own copy, which outlives the spawn; the
    // null added below ends the list.
    for (auto& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const TemporaryFolder scratch;
    const Path printed = scratch.path / "printed";
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // This must come after the open, so that stderr joins the file and not the stdout of this
    // process.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}; is it installed?", commandLine[0]));

    int status = 0;
    // A status of zero means a normal exit with code 0; any other code, or death by a signal,
    // falls through to the throw.
    if (waitpid(child, &status, 0) == child && status == 0) return;
    throw std::runtime_error(fmt::format("\"{}\" failed:\n{}", fmt::join(commandLine, " "), engine::readFile(printed)));
}

}  // namespace content

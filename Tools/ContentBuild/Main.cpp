/*
 * The command-line entry to the content build. run() turns the arguments into options, calls
 * content::build and prints each mistake to stderr. The exit status is a success only if there
 * were no mistakes and nothing was thrown.
 */
#include <cstdlib>

#include "Tools/ContentBuild/Build.h"

namespace {

using content::Path;

constexpr auto usage =
    "usage: content_build [--complete] OUTPUT ROOT...\n"
    "Run it in the project's folder. --complete also fails on what no scene uses.\n";

// A variable that is set but empty counts as unset. Without either variable the cache goes inside
// the output folder.
Path cacheFolder(const Path& output) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "tolvane";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/tolvane";
    return output / ".cache";
}

// Linking the tool again changes this time, and with it the tool version given to the build. The
// path exists on Linux only.
std::string linkTime() {
    const auto time = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch();
    return std::to_string(time.count());
}

int run(std::vector<std::string_view> arguments) {
    // Removes the flag wherever it stands, so that afterwards the first argument is the output and
    // the rest are roots.
    const bool isComplete = std::erase(arguments, "--complete") > 0;
    if (arguments.size() < 2) {
        fmt::print(stderr, usage);
        return EXIT_FAILURE;
    }
    const Path output = arguments.front();
    const content::Outcome outcome = content::build({.roots = {arguments.begin() + 1, arguments.end()},
                                                     .output = output,
                                                     .art = {"Tools/Art", cacheFolder(output)},
                                                     .toolVersion = linkTime(),
                                                     .isComplete = isComplete});
    for (const std::string& mistake : outcome.mistakes) fmt::print(stderr, "{}\n", mistake);
    return outcome.mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "content_build: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

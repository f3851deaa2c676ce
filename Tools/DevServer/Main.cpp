/*
 * Command line for the development server: it either serves a folder until SIGINT or SIGTERM
 * arrives, or places one sealed save in that folder and exits.
 */
#include <fmt/core.h>

#include <csignal>
#include <vector>

#include "Engine/Core/Content.h"
#include "Tools/DevServer/DevServer.h"

namespace {

using Kelvara::tolvane::DevServer;

constexpr int port = 8722;
constexpr const char* usage =
    "usage: dev_server FOLDER                          serve, keeping the data in FOLDER\n"
    "       dev_server FOLDER prepare EMAIL PIN FILE   offer the sealed save in FILE to that address and PIN\n";

void serve(const std::string& folder) {
    // Blocked before the server's threads start, so that the signal comes to this one.
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stopping, signal);
    // New threads inherit this mask, so it has to be set before the server is constructed.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    const DevServer server(folder, port);
    fmt::print(
        "Serving from {0}. To play against this server:\n\n"
        "TOLVANE_BACKEND_TITLE=dev TOLVANE_BACKEND_URL={1} TOLVANE_HELPDESK_URL={1} ./play\n",
        folder, server.url());
    // Output to a pipe is buffered in full, and the wait below would hold the text back.
    std::fflush(stdout);
    int received = 0;
    // Taking the signal here instead of letting it end the process allows a normal return, which
    // runs the server's destructor.
    sigwait(&stopping, &received);
}

}  // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    // The dash test sends "--help" to the usage text instead of making it a folder. Wrong usage
    // exits with 2, a failure with 1.
    if (arguments.size() == 1 && !arguments[0].starts_with('-'))
        serve(arguments[0]);
    else if (arguments.size() == 5 && arguments[1] == "prepare")
        DevServer::prepareSave(arguments[0], arguments[2], arguments[3], engine::readFile(arguments[4]));
    else
        return std::fputs(usage, stderr), 2;
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "dev_server: {}\n", error.what());
    return 1;
}

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Kelvara::tolvane {

/// Stands in for the game backend and the help desk, on this machine only, with its data in a folder:
///
///     backups/    one sealed save for each account
///     requests/   each support request as N.json, and the save that came with it as N.save
///     prepared/   the saves that wait to be fetched by e-mail address and PIN
class DevServer {
public:
    struct Request {
        std::string path;
        std::string ticket;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool isCutShort = false;  ///< The connection closes halfway through the body.
    };
    /// Sees each request first, on one of the server's threads, and may take its time or answer in the server's place.
    using Interference = std::function<std::optional<Reply>(const Request&)>;

    /// Serves until it is destroyed. Port 0 stands for any free one. Throws when the port is taken.
    DevServer(std::filesystem::path folder, int port);
    ~DevServer();

    std::string url() const;
    void interfere(Interference newInterference);

    /// Lays out a sealed save for whoever gives this address and PIN.
    static void prepareSave(const std::filesystem::path& folder, const std::string& email, const std::string& pin,
                            const std::string& sealed);

private:
    Reply answer(const Request& request);
    Reply login(const Request& request);
    Reply update(const Request& request);
    Reply takeSupportRequest(const Request& request);
    Reply handOutSave(const Request& request);

    std::filesystem::path folder;
    int port;
    std::mutex mutex;
    Interference interference;
    std::map<std::string, std::filesystem::path> backupsByTicket;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

}  // namespace Kelvara::tolvane

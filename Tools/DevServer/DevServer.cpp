/*
 * Runs an HTTP server on the loopback address that answers login, save upload and help desk calls
 * from files in one folder. A library thread reads the body of each POST and passes it to answer,
 * which offers it to the interference hook and then, under the mutex, to the method for its path.
 * Accounts, saves and support requests live on disk and outlast the server, while session tickets
 * live in memory and do not.
 */
#include "Tools/DevServer/DevServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "Engine/Core/Content.h"
#include "Engine/Platform/Crypto.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tools/Support/Files.h"

namespace Kelvara::tolvane {
namespace {

using engine::Json;
using Reply = DevServer::Reply;
using Path = std::filesystem::path;

constexpr const char* host = "127.0.0.1";
constexpr const char* privacyPage =
    "<!doctype html><meta charset=utf-8><title>TOLVANE: privacy</title><h1>Privacy</h1>"
    "<p>A cloud backup holds your save under a random id, and nothing else about you. A support request holds your "
    "message, your e-mail address, your save and a description of your device.</p>"
    "<p>This is a development server: it keeps all of that in a folder on this machine.</p>";

/// Names come from outside, and some are secrets, so only their hashes become file names.
std::string fileNameFor(std::string_view name) { return tools::digest(name); }

Path preparedFile(const Path& folder, const std::string& email, const std::string& pin) {
    // The newline marks where the address ends, so "ab" with "1" and "a" with "b1" get different
    // files.
    return folder / "prepared" / fileNameFor(email + '\n' + pin);
}

Reply success(Json data) { return {200, Json(Json::Members{{"code", 200}, {"status", "OK"}, {"data", data}}).text()}; }

// The body repeats the HTTP status as its code, and every status but 401 is labelled BadRequest.
Reply failure(int status, const char* error, int errorCode) {
    const Json envelope = Json::Members{{"code", status},
                                        {"status", status == 401 ? "Unauthorized" : "BadRequest"},
                                        {"error", error},
                                        {"errorCode", errorCode},
                                        {"errorMessage", error}};
    return {status, envelope.text()};
}

Json readForm(const std::string& body) {
    httplib::Params fields;
    // The library parses a form only when it reads the body itself, which the POST handler here
    // prevents. This function is internal to the library, so check it when the library is updated.
    httplib::detail::parse_query_text(body, fields);
    Json form = Json::Members();
    for (const auto& [name, value] : fields) form.set(name, value);
    return form;
}

std::string fieldOf(const Json& form, std::string_view name) { return engine::fromJson<std::string>(form[name]); }

void send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.isCutShort) return response.set_content(reply.body, "text/plain");
    // Announces the full length, sends half and returns false, which makes the library drop the
    // connection: of 100 promised bytes the client gets 50. The reply is captured by copy because
    // the provider runs after this function has returned.
    response.set_content_provider(reply.body.size(), "text/plain", [reply](auto, auto, httplib::DataSink& sink) {
        sink.write(reply.body.data(), reply.body.size() / 2);
        return false;
    });
}

}  // namespace

DevServer::DevServer(Path dataFolder, int wantedPort)
    : folder(std::move(dataFolder)), port(wantedPort), server(std::make_unique<httplib::Server>()) {
    GateKeeper::configuration();  // Read before any thread needs it.
    // Each connection carries one request and is then closed.
    server->set_keep_alive_max_count(1);
    // The library's default lets another server take the same port and answer some of the requests in its place.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        // Lets a restarted server take its port again while old connections still linger in the
        // system.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->Get("/policy.html",
                [](auto&, httplib::Response& response) { response.set_content(privacyPage, "text/html"); });
    // Reading the body by hand lifts the library's small limit on the size of a form.
    server->Post(
        ".*", [this](const httplib::Request& head, httplib::Response& response, const httplib::ContentReader& read) {
            Request request{head.path, head.get_header_value("X-Authorization")};
            // Called once for each piece of the body; returning true asks for the next.
            read([&](const char* bytes, std::size_t count) { return request.body.append(bytes, count), true; });
            send(answer(request), response);
        });
    // Binding comes before the thread starts, so a taken port throws here with no thread left to
    // join. The message uses wantedPort because port may already hold the failed result.
    if (port == 0 ? (port = server->bind_to_any_port(host)) < 0 : !server->bind_to_port(host, port))
        throw std::runtime_error(wantedPort == 0 ? "no port is free" : fmt::format("port {} is in use", wantedPort));
    // The constructor returns only once the server runs, so callers can connect at once and a stop
    // that follows immediately reaches a running server.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

DevServer::~DevServer() {
    // Must come before the join, which would otherwise wait forever on a thread that is still
    // listening.
    server->stop();
    thread.join();
}

std::string DevServer::url() const { return fmt::format("http://{}:{}", host, port); }

void DevServer::interfere(Interference newInterference) {
    const std::scoped_lock lock(mutex);
    interference = std::move(newInterference);
}

Reply DevServer::answer(const Request& request) {
    // The temporary lock lasts until the copy is made and no longer. The hook then runs unlocked,
    // so a slow one does not hold up other requests, and it may itself call interfere.
    const Interference first = (std::scoped_lock(mutex), interference);
    if (const auto reply = first ? first(request) : std::nullopt) return *reply;
    // Held to the end, so requests are handled one at a time; the ticket map and the numbering of
    // support requests rely on it.
    const std::scoped_lock lock(mutex);
    try {
        if (request.path == "/Client/LoginWithCustomID") return login(request);
        if (request.path == "/Client/UpdateUserData") return update(request);
    } catch (const engine::JsonError&) {
        return failure(400, "InvalidParams", 1000);
    }
    if (request.path == "/helpdesk/send.php") return takeSupportRequest(request);
    if (request.path == "/helpdesk/recieve.php") return handOutSave(request);
    return {404};
}

Reply DevServer::login(const Request& request) {
    const Json call = Json::parse(request.body);
    const Path backup =
        folder / "backups" / fileNameFor(call["TitleId"].asString() + '\n' + call["CustomId"].asString());
    // The backup file is itself the record that the account exists.
    const bool isNew = !std::filesystem::exists(backup);
    if (isNew && !call["CreateAccount"].asBool()) return failure(400, "AccountNotFound", 1001);
    // An empty file means an account without a save; the login below then leaves out playData.
    if (isNew) tools::writeFile(backup, "");

    const std::string ticket = engine::crypto::newGuid();
    // Earlier tickets of the account stay valid. After a restart none do, and an update gets 401
    // until the client logs in again.
    backupsByTicket[ticket] = backup;
    Json data = Json::Members{{"SessionTicket", ticket}, {"NewlyCreated", isNew}};
    if (engine::fromJson<bool>(call["InfoRequestParameters"]["GetUserData"])) {
        Json& userData = data.set("InfoResultPayload", {}).set("UserData", Json::Members());
        if (std::string sealed = engine::readFile(backup); !sealed.empty())
            userData.set("playData", {}).set("Value", sealed);
    }
    return success(data);
}

Reply DevServer::update(const Request& request) {
    const auto account = backupsByTicket.find(request.ticket);
    if (account == backupsByTicket.end()) return failure(401, "InvalidSessionTicket", 1100);
    // The body is parsed before the write begins, so one that cannot be parsed leaves the old
    // backup in place.
    tools::writeFile(account->second, Json::parse(request.body)["Data"]["playData"].asString());
    return success(Json::Members());
}

Reply DevServer::takeSupportRequest(const Request& request) {
    Json form = readForm(request.body);
    // The help desk reports its outcome in the body, with status 200 even for a refusal. The order
    // of the checks decides which code a form with several faults gets.
    if (fieldOf(form, "uk") != GateKeeper::configuration().hupPath) return {200, "-3"};
    if (fieldOf(form, "email").empty()) return {200, "-1"};
    if (fieldOf(form, "text").empty()) return {200, "-2"};
    if (fieldOf(form, "email").find('@') == std::string::npos) return {200, "-4"};

    const auto file = [&](int number, const char* kind) {
        return folder / "requests" / fmt::format("{}.{}", number, kind);
    };
    // Takes the lowest number without a .json file: with 1 and 2 present, 3.
    int number = 1;
    while (std::filesystem::exists(file(number, "json"))) ++number;
    // Written before the .json file, which is what claims the number, so whoever sees N.json also
    // finds N.save.
    tools::writeFile(file(number, "save"), fieldOf(form, "data"));
    std::erase_if(form.asObject(), [](const Json::Member& field) { return field.key == "data" || field.key == "uk"; });
    tools::writeFile(file(number, "json"), form.text());
    return {200, "0"};
}

Reply DevServer::handOutSave(const Request& request) {
    const Json form = readForm(request.body);
    if (fieldOf(form, "uk") != GateKeeper::configuration().hdlPath) return {200, "-3"};
    if (fieldOf(form, "email").empty()) return {200, "-1"};
    if (fieldOf(form, "pin").empty()) return {200, "-2"};
    const Path prepared = preparedFile(folder, fieldOf(form, "email"), fieldOf(form, "pin"));
    // The file stays after it is fetched, so the same address and PIN can fetch it again.
    return {200, std::filesystem::exists(prepared) ? engine::readFile(prepared) : "-100"};
}

void DevServer::prepareSave(const Path& folder, const std::string& email, const std::string& pin,
                            const std::string& sealed) {
    // Needs no running server; one that serves the same folder finds the file at the next request,
    // since it looks on disk each time.
    tools::writeFile(preparedFile(folder, email, pin), sealed);
}

}  // namespace Kelvara::tolvane

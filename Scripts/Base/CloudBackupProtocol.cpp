/*
 * Logs in to the game backend and uploads the sealed save document over HTTP. Both requests go
 * through `exchange`, which posts the JSON, waits for the reply and has BackendReply::read
 * interpret it. A login leaves its cloud id and ticket in the shared Session, from which a later
 * upload takes the ticket for its header. An upload therefore needs a successful login before it,
 * which `isLoggedInAs` can confirm.
 */
#include "Scripts/Base/CloudBackupProtocol.h"

#include <array>

#include "Engine/Core/Strings.h"
#include "Engine/Platform/Http.h"
#include "Scripts/Base/OnlineSettings.h"
#include "Scripts/Utils/Crc16Ccitt.h"

namespace Kelvara::tolvane {
namespace {

using engine::Json;
using Call = BackendReply::Call;

struct Session final : engine::Service {
    std::string cloudID;
    std::string ticket;  ///< Empty while nobody is logged in.
};

Session& session() { return engine::service<Session>(); }

// BackendReply::read treats a loginWithData reply without user data as a failure, so the user data
// has to be requested here, under the same key that the upload writes.
Json infoRequest() {
    Json request = Json::Members{{"GetUserData", true},
                                 {"UserDataKeys", Json::Array{BackendReply::playDataKey}},
                                 {"GetTitleData", true},
                                 {"TitleDataKeys", Json::Array{"build"}}};
    for (const char* unwanted :
         {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics",
          "GetUserAccountInfo", "GetUserInventory", "GetUserReadOnlyData", "GetUserVirtualCurrency"})
        request.set(unwanted, false);
    return request;
}

engine::Task<BackendReply> exchange(engine::Ref<engine::Owner>, Call call, Json body) {
    const std::string base = OnlineSettings::backendUrl();
    // A status of 0 reads as a service that cannot be reached, so a build without a backend
    // address fails in the same way as a lost connection.
    if (base.empty()) co_return BackendReply::read(call, 0, {});
    const bool isUpdate = call == Call::update;
    engine::HttpRequest request{base + (isUpdate ? "/Client/UpdateUserData" : "/Client/LoginWithCustomID"),
                                {"Content-Type: application/json"},
                                body.text()};
    // The ticket is copied into the header before the wait, so a login that changes the session
    // meanwhile does not affect this request.
    if (isUpdate) request.headers.push_back("X-Authorization: " + session().ticket);
    const auto reply = engine::service<engine::Http>().post(request);
    co_await engine::waitUntil([&] { return reply->isDone; });
    co_return BackendReply::read(call, reply->status, reply->body);
}

}  // namespace

std::string CloudBackupProtocol::cloudCustomID(std::string_view cloudID) {
    // For the id "ab-cd" this gives "abcd-" followed by the checksum of "ab-cd", hyphen included.
    // The account is found by this text, so another way of building it would lead to another
    // account.
    return engine::replaceAll(cloudID, "-", "") + '-' + Crc16Ccitt(Crc16Ccitt::NonZero1).ComputeChecksumString(cloudID);
}

engine::Task<BackendReply> CloudBackupProtocol::login(engine::Ref<engine::Owner> owner, std::string cloudID,
                                                      Login kind) {
    Json body = Json::Members{{"TitleId", OnlineSettings::backendTitle()},
                              {"CustomId", cloudCustomID(cloudID)},
                              {"CreateAccount", kind == Login::creating}};
    if (kind == Login::downloading) body.set("InfoRequestParameters", infoRequest());
    // Only a downloading login is read as loginWithData, since only its request asks for the user
    // data that this kind of reply must hold.
    BackendReply reply = co_await exchange(owner, kind == Login::downloading ? Call::loginWithData : Call::login, body);
    session().cloudID = cloudID;
    // A failed reply has an empty ticket, so a failed login also ends the session that was there
    // before.
    session().ticket = reply.sessionTicket;
    co_return reply;
}

bool CloudBackupProtocol::isLoggedInAs(std::string_view cloudID) {
    // The id alone proves nothing, because a failed login stores it too; the ticket must be there
    // as well.
    return !session().ticket.empty() && session().cloudID == cloudID;
}

engine::Task<BackendReply> CloudBackupProtocol::upload(engine::Ref<engine::Owner> owner, std::string sealedDocument) {
    const Json body =
        Json::Members{{"Data", Json::Members{{BackendReply::playDataKey, sealedDocument}}}, {"Permission", "Private"}};
    // The message is meant for the log, and a service may well quote what it was sent. The secrets are those of this
    // request: another login may have taken the session's place by the time the reply comes.
    const std::array secrets{sealedDocument, session().ticket, session().cloudID,
                             engine::replaceAll(session().cloudID, "-", "")};
    BackendReply reply = co_await exchange(owner, Call::update, body);
    for (const std::string& secret : secrets) reply.errorMessage = engine::replaceAll(reply.errorMessage, secret, "…");
    if (reply.isTicketRefused()) session().ticket.clear();
    co_return reply;
}

}  // namespace Kelvara::tolvane

/*
 * Sends the two help desk forms over HTTP and turns each outcome into one result code. Both go
 * through the same posting coroutine, which handles connection and status failures itself and
 * gives only the body of a 200 reply to the form's own reader. The reader for sending merely
 * classifies the text, while the one for receiving may also replace the stored save before the
 * task ends.
 */
#include "Scripts/Base/HelpDeskProtocol.h"

#include "Engine/Core/Strings.h"
#include "Engine/Platform/Host.h"
#include "Engine/Scene/Application.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/HelpDeskResultCode.h"
#include "Scripts/Base/OnlineSettings.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using Form = engine::HttpRequest::Form;

// Path and form come by value because they must live in the coroutine across the wait; references
// to the caller's temporaries would dangle.
engine::Task<int> postForm(engine::Ref<engine::Owner>, std::string path, Form form,
                           std::function<int(std::string_view)> readReply) {
    constexpr int httpOk = 200;
    constexpr int firstHttpError = 400;
    const std::string base = OnlineSettings::helpDeskUrl();
    if (base.empty() || !engine::service<engine::Host>().isNetworkReachable())
        co_return HelpDeskResultCode::unreachable;
    const auto reply = engine::service<engine::Http>().post(engine::HttpRequest::withForm(base + path, form));
    co_await engine::waitUntil([&] { return reply->isDone; });
    if (reply->status == 0 || reply->status >= firstHttpError) co_return HelpDeskResultCode::unreachable;
    // A 204, for example, gives `oddStatus`, and its body is never read.
    co_return reply->status == httpOk ? readReply(reply->body) : HelpDeskResultCode::oddStatus;
}

/// The code that the reply spells exactly, if any.
std::optional<int> codeAmong(std::string_view reply, std::initializer_list<int> codes) {
    // The whole text must match: "-1" is a code, but "-1" followed by a line break is not.
    for (const int code : codes)
        if (reply == std::to_string(code)) return code;
    return std::nullopt;
}

}  // namespace

int HelpDeskProtocol::readSendReply(std::string_view reply) {
    constexpr std::size_t shortestReceipt = 8;
    // The longest code, "-100", has four characters, so no refusal can pass for a receipt.
    if (engine::utf16Length(reply) >= shortestReceipt) return HelpDeskResultCode::done;
    return codeAmong(reply, {0, -1, -2, -3, -4, -5, -6, -100}).value_or(HelpDeskResultCode::unknownReply);
}

int HelpDeskProtocol::takeReceiveReply(std::string_view reply) {
    constexpr std::size_t shortestDocument = 4;
    // Codes are tested before the length, since "-100" is just long enough to pass for a document.
    if (const auto refusal = codeAmong(reply, {-1, -2, -3, -6, -100})) return *refusal;
    if (engine::utf16Length(reply) < shortestDocument) return HelpDeskResultCode::unknownReply;
    try {
        PlayerDataSet received = GateKeeper::unsealDocument(engine::trim(reply), DocumentSource::helpDesk);
        // A save with no play in it restores nothing, and would wipe the play here.
        if (!received.holdsAPlay()) return HelpDeskResultCode::unreadableSave;
        // This device keeps its own cloud id; the received one stays only if none is stored here.
        // It must be settled before `saveAll`, which may start an upload under that id.
        if (std::string ownID = GateKeeper::loadAll().cloudID; !ownID.empty()) received.cloudID = std::move(ownID);
        GateKeeper::saveAll(received);
        return HelpDeskResultCode::done;
    } catch (const std::runtime_error&) {
        // Covers text that cannot be unsealed or parsed, and a document with more plays than
        // slots. The stored save has not been touched by then.
        return HelpDeskResultCode::unreadableSave;
    }
}

// The save goes out as it is stored, still sealed, so progress since the last save is not in it.
Form HelpDeskSendForm::fields() const {
    const engine::DeviceInfo device = engine::service<engine::Host>().deviceInfo();
    return {{"deviceID", device.uniqueId},
            {"appVer", std::string(engine::Application::version())},
            {"os", CommonHelper::getOSStr()},
            {"deviceModel", device.model},
            {"deviceName", device.name},
            {"deviceType", device.type},
            {"cpu", device.processor},
            {"memory", std::to_string(device.memoryMegabytes)},
            {"email", email},
            {"text", text},
            {"data", GateKeeper::loadAllDataCode()},
            {"uk", GateKeeper::configuration().hupPath}};
}

Form HelpDeskReceiveForm::fields() const {
    return {{"deviceID", engine::service<engine::Host>().deviceInfo().uniqueId},
            {"os", CommonHelper::getOSStr()},
            {"email", email},
            {"pin", pin},
            {"data", GateKeeper::loadAllDataCode()},
            {"uk", GateKeeper::configuration().hdlPath}};
}

engine::Task<int> HelpDeskProtocol::post(const HelpDeskSendForm& form) {
    // The fields are gathered before the coroutine is called, so the form itself need not outlive
    // this call.
    return postForm(engine::Application::owner(), "/helpdesk/send.php", form.fields(), readSendReply);
}

engine::Task<int> HelpDeskProtocol::post(const HelpDeskReceiveForm& form) {
    // Only the stored document is replaced. After `done`, the play must be loaded again before the
    // one in memory is saved, or that one would overwrite the received current play.
    return postForm(engine::Application::owner(), "/helpdesk/recieve.php", form.fields(), takeReceiveReply);
}

}  // namespace Kelvara::tolvane

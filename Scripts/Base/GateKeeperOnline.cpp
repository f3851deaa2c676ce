// The cloud backup's upload and download, and the help desk's two forms.

#include "Engine/Core/ProcessWide.h"
#include "Engine/Core/Strings.h"
#include "Engine/Platform/Host.h"
#include "Engine/Platform/Http.h"
#include "Engine/Scene/Application.h"
#include "Scripts/Base/Backend.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/HelpDeskResultCode.h"
#include "Scripts/Base/OnlineSettings.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

bool GateKeeper::isUpdateCloudSync = false;

namespace {

using Form = engine::HttpRequest::Form;

const engine::ProcessWide processWide(GateKeeper::isUpdateCloudSync);

engine::Task<> uploadInBackground(engine::Ref<engine::Owner> hub, std::string sealed, std::string cloudID) {
    if (std::exchange(GateKeeper::isUpdateCloudSync, true)) co_return;
    const engine::Defer idle = [] { GateKeeper::isUpdateCloudSync = false; };
    if (!Backend::isLoggedInAs(cloudID)) co_await Backend::login(hub, cloudID, Backend::Login::plain);
    if (Backend::isLoggedInAs(cloudID)) co_await Backend::upload(hub, sealed);
}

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
    co_return reply->status == httpOk ? readReply(reply->body) : HelpDeskResultCode::oddStatus;
}

/// The code that the reply spells exactly, if any.
std::optional<int> codeAmong(std::string_view reply, std::initializer_list<int> codes) {
    for (const int code : codes)
        if (reply == std::to_string(code)) return code;
    return std::nullopt;
}

}  // namespace

PlayerDataSet GateKeeper::loadAll(const BackendReply& login) {
    return login.playData.value_or("").empty() ? PlayerDataSet() : unsealDocument(*login.playData);
}

engine::Task<> GateKeeper::updateCloudSync(std::string sealed, std::string cloudID) {
    return uploadInBackground(GameSystem::instance, std::move(sealed), std::move(cloudID));
}

engine::Task<int> GateKeeper::helpSend(std::string email, std::string text) {
    const engine::DeviceInfo device = engine::service<engine::Host>().deviceInfo();
    const Form form{{"deviceID", device.uniqueId},    {"appVer", std::string(engine::Application::version())},
                    {"os", CommonHelper::getOSStr()}, {"deviceModel", device.model},
                    {"deviceName", device.name},      {"deviceType", device.type},
                    {"cpu", device.processor},        {"memory", std::to_string(device.memoryMegabytes)},
                    {"email", std::move(email)},      {"text", std::move(text)},
                    {"data", loadAllDataCode()},      {"uk", configuration().hupPath}};
    return postForm(engine::Application::owner(), "/helpdesk/send.php", form, readSendReply);
}

engine::Task<int> GateKeeper::helpRecieve(std::string email, std::string pin) {
    const Form form{{"deviceID", engine::service<engine::Host>().deviceInfo().uniqueId},
                    {"os", CommonHelper::getOSStr()},
                    {"email", std::move(email)},
                    {"pin", std::move(pin)},
                    {"data", loadAllDataCode()},
                    {"uk", configuration().hdlPath}};
    return postForm(engine::Application::owner(), "/helpdesk/recieve.php", form, takeReceiveReply);
}

int GateKeeper::readSendReply(std::string_view reply) {
    constexpr std::size_t shortestReceipt = 8;
    if (engine::utf16Length(reply) >= shortestReceipt) return HelpDeskResultCode::done;
    return codeAmong(reply, {0, -1, -2, -3, -4, -5, -6, -100}).value_or(HelpDeskResultCode::unknownReply);
}

int GateKeeper::takeReceiveReply(std::string_view reply) {
    constexpr std::size_t shortestDocument = 4;
    if (const auto refusal = codeAmong(reply, {-1, -2, -3, -6, -100})) return *refusal;
    if (engine::utf16Length(reply) < shortestDocument) return HelpDeskResultCode::unknownReply;
    try {
        PlayerDataSet received = unsealDocument(engine::trim(reply));
        if (std::string ownID = loadAll().cloudID; !ownID.empty()) received.cloudID = std::move(ownID);
        saveAll(received);
        return HelpDeskResultCode::done;
    } catch (const std::runtime_error&) {
        return HelpDeskResultCode::unreadableSave;
    }
}

bool GateKeeper::openPrivacyPolicy() {
    const std::string base = OnlineSettings::helpDeskUrl();
    if (!base.empty()) engine::service<engine::Host>().openUrl(base + "/policy.html");
    return !base.empty();
}

}  // namespace Kelvara::tolvane

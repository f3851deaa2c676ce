// The cloud backup's upload and download, and the help desk's two forms.

#include "Engine/Core/ProcessWide.h"
#include "Engine/Platform/Host.h"
#include "Scripts/Base/CloudBackupProtocol.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/HelpDeskProtocol.h"
#include "Scripts/Base/OnlineSettings.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

// True while one background upload is under way. An upload that starts meanwhile reads it and
// gives up, so two never overlap.
bool GateKeeper::isUpdateCloudSync = false;

namespace {

const engine::ProcessWide processWide(GateKeeper::isUpdateCloudSync);

engine::Task<> uploadInBackground(engine::Ref<engine::Owner> hub, std::string sealed, std::string cloudID) {
    // Tests and sets the flag in one step. A text that arrives during an upload is not queued: the
    // cloud sees that state only through a later save's upload.
    if (std::exchange(GateKeeper::isUpdateCloudSync, true)) co_return;
    // Must stay below the test, or a call that gave up would clear the flag of the upload still
    // running. It runs however the coroutine ends.
    const engine::Defer idle([] { GateKeeper::isUpdateCloudSync = false; });
    if (!CloudBackupProtocol::isLoggedInAs(cloudID))
        co_await CloudBackupProtocol::login(hub, cloudID, CloudBackupProtocol::Login::plain);
    // Asked again because the login may have failed; then nothing is sent.
    if (CloudBackupProtocol::isLoggedInAs(cloudID)) co_await CloudBackupProtocol::upload(hub, sealed);
}

}  // namespace

// Absent or empty play data gives a fresh document. Text that cannot be unsealed throws to the
// caller.
PlayerDataSet GateKeeper::loadAll(const BackendReply& login) {
    return login.playData.value_or("").empty() ? PlayerDataSet()
                                               : unsealDocument(*login.playData, DocumentSource::cloud);
}

engine::Task<> GateKeeper::updateCloudSync(std::string sealed, std::string cloudID) {
    return uploadInBackground(GameSystem::instance, std::move(sealed), std::move(cloudID));
}

engine::Task<int> GateKeeper::helpSend(std::string email, std::string text) {
    return HelpDeskProtocol::post(HelpDeskSendForm{std::move(email), std::move(text)});
}

engine::Task<int> GateKeeper::helpRecieve(std::string email, std::string pin) {
    return HelpDeskProtocol::post(HelpDeskReceiveForm{std::move(email), std::move(pin)});
}

bool GateKeeper::openPrivacyPolicy() {
    const std::string base = OnlineSettings::helpDeskUrl();
    if (!base.empty()) engine::service<engine::Host>().openUrl(base + "/policy.html");
    return !base.empty();
}

}  // namespace Kelvara::tolvane

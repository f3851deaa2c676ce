// The cloud panel's exchanges with the backend. Each reads the stored save afresh after a wait.

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/CloudBackupProtocol.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Online/UICloudSync.h"
#include "Scripts/UI/Overlays/UIWaitCover.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using enum CloudSyncResultCode;

/// Changes the stored save, without an upload.
void changeStored(auto change) {
    // Loading and saving happen with no wait between them, so the change lands on the save as it
    // is now, not on a copy held since before an exchange.
    PlayerDataSet document = GateKeeper::loadAll();
    change(document);
    GateKeeper::saveAll(document, true);
}

// Changes just the document in memory; the caller has to save it. The date is left alone, since it
// decides which copy wins.
void link(PlayerDataSet& document, const std::string& id) {
    document.isEnableCloudSync = true;
    document.cloudID = id;
}

// Leaves the date and removedCloudID to the caller, as a failed creation and a removal treat them
// differently.
void unlink(PlayerDataSet& document) {
    document.isEnableCloudSync = false;
    document.cloudID.clear();
}

/// Links the stored save and dates it now, ready for an upload. Returns the date that it had.
engine::DateTime linkStoredAsNewest(const std::string& id) {
    engine::DateTime formerTime;
    // The change runs before changeStored returns, so formerTime is filled in by the time it is
    // given back.
    changeStored([&](PlayerDataSet& document) {
        link(document, id);
        formerTime = std::exchange(document.cloudLastUpdateDT, engine::Time::utcNow());
    });
    return formerTime;
}

/// Keeps the wait cover up for as long as the result is kept.
auto coverWhileWaiting() {
    // The result has to be kept in a named variable: dropped at once, it would close the cover at
    // once. In a coroutine it then closes the cover on each way out, early returns included.
    UIWaitCover::instance->open();
    return engine::Defer([cover = UIWaitCover::instance] {
        // The cover may be gone by then, as taking the cloud copy loads the title scene.
        if (cover) cover->close();
    });
}

}  // namespace

// Gives false so that a coroutine can show the reason and fail in a single co_return.
bool UICloudSync::refuse(CloudSyncResultCode code) {
    openResultDialog(code);
    return false;
}

engine::Task<> UICloudSync::syncLoop() {
    constexpr std::size_t digitsOfAnID = 32;
    const auto cover = coverWhileWaiting();
    isSyncSuccess = isSyncFaild = false;
    const std::string id = engine::toLower(engine::trim(inputIDInSyncPanel->text()));
    const std::string digits = engine::replaceAll(id, "-", "");
    // Hyphens don't count: an id of 36 characters with four hyphens has the 32 digits needed. An
    // input that is empty, or nothing but hyphens and spaces, passes as no id.
    if (!digits.empty() && (digits.size() != digitsOfAnID || !CommonHelper::chekcAlphaNumeric(digits)))
        co_return openResultDialog(InputIDError);
    isSyncSuccess = co_await (digits.empty() ? cloudSync_new() : cloudSync(id, true));
    isSyncFaild = !isSyncSuccess;
    if (isSyncSuccess) open();
}

engine::Task<bool> UICloudSync::cloudSync(std::string id, bool isUserInput) {
    const BackendReply login = co_await CloudBackupProtocol::login(this, id, CloudBackupProtocol::Login::downloading);
    // An id that the player typed is blamed on the input, and one taken from the save on the
    // sign-in.
    if (!login.isSuccess) co_return refuse(isUserInput ? InputIDError : SigninError);
    PlayerDataSet cloud;
    try {
        cloud = GateKeeper::loadAll(login);
    } catch (const std::runtime_error&) {
        co_return refuse(Unreadable);
    }

    // Read after the login, so that whatever was saved during the wait takes part in the
    // comparison.
    PlayerDataSet local = GateKeeper::loadAll();
    // A play wins over no play, whatever the dates say; otherwise the newer copy does.
    if (local.wouldLosePlayOf(cloud) ||
        (cloud.cloudLastUpdateDT > local.cloudLastUpdateDT && !cloud.wouldLosePlayOf(local))) {
        // The cloud copy replaces the whole stored save, so the link is put into it first. The
        // title scene is then loaded again to start from it.
        link(cloud, id);
        GateKeeper::saveAll(cloud, true);
        engine::scenes().load("title");
        co_return true;
    }
    // Play made while the backup was off has not moved the date, so of two equal dates the local save is the one to
    // keep.
    if (cloud.cloudLastUpdateDT == local.cloudLastUpdateDT && local.cloudLastUpdateDT != engine::DateTime()) {
        link(local, id);
        GateKeeper::saveAll(local, true);
        co_return true;
    }
    // Reached when the local save is to win, for example over a newer cloud copy that would lose
    // its play.
    co_return co_await uploadStored(linkStoredAsNewest(id));
}

engine::Task<bool> UICloudSync::cloudSync_new() {
    const PlayerDataSet stored = GateKeeper::loadAll();
    // A removed backup's id is used again, so that enabling after a removal returns to the same
    // id.
    const std::string knownID = stored.cloudID.empty() ? stored.removedCloudID : stored.cloudID;
    if (!knownID.empty()) co_return co_await cloudSync(knownID, false);

    const std::string id = CommonHelper::uniqueID();
    const engine::DateTime formerTime = linkStoredAsNewest(id);
    const BackendReply login = co_await CloudBackupProtocol::login(this, id, CloudBackupProtocol::Login::creating);
    if (login.isNewlyCreated) co_return co_await uploadStored(formerTime);
    // The id led to no new backup, so it is dropped along with the date, and the next attempt
    // makes another.
    changeStored([](PlayerDataSet& document) {
        unlink(document);
        document.cloudLastUpdateDT = {};
    });
    co_return refuse(SigninError);
}

engine::Task<bool> UICloudSync::uploadStored(engine::DateTime formerTime) {
    const BackendReply upload = co_await CloudBackupProtocol::upload(this, GateKeeper::loadAllDataCode());
    if (upload.isSuccess) co_return true;
    // Only the date goes back. The link stays, so a later attempt finds the id in the save.
    changeStored([&](PlayerDataSet& document) { document.cloudLastUpdateDT = formerTime; });
    engine::logError("The backup was not uploaded: {}", upload.errorMessage);
    co_return false;
}

engine::Task<> UICloudSync::syncRemoveLoop() {
    const auto cover = coverWhileWaiting();
    isSyncSuccess = isSyncFaild = false;
    const CloudSyncResultCode result = co_await cloudSync_remove();
    isSyncSuccess = result == Deleted;
    isSyncFaild = !isSyncSuccess;
    // This hides all dialogs, so it has to come before the result is shown.
    open();
    openResultDialog(result);
}

engine::Task<CloudSyncResultCode> UICloudSync::cloudSync_remove() {
    const std::string id = GateKeeper::loadAll().cloudID;
    if (id.empty()) co_return InputIDError;
    BackendReply reply = co_await CloudBackupProtocol::login(this, id, CloudBackupProtocol::Login::plain);
    // Removing means overwriting the backup with an empty play; the id itself still exists at the
    // backend.
    if (reply.isSuccess) reply = co_await CloudBackupProtocol::upload(this, GateKeeper::createEmptyPlayDataCode());
    if (!reply.isSuccess) co_return SigninError;
    // The local link is cut only after the upload has succeeded. After a failure the id is still
    // stored, and the removal can be tried again.
    changeStored([&](PlayerDataSet& document) {
        document.removedCloudID = id;
        document.removedCloudTime = engine::Time::utcNow();
        unlink(document);
    });
    co_return Deleted;
}

}  // namespace Kelvara::tolvane

/*
 * Shows its object, plays a named piece with the music muted, then rewinds, tells the script and
 * hides the object again. doPlay starts this as a detached task, while closeWait can be awaited.
 */
#include "Scripts/SceneControllers/Parrts/MusicBoxPlayerInStage.h"

#include "Engine/Script/Script.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/MusicMute.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(MusicBoxPlayerInStage);

void MusicBoxPlayerInStage::describe(engine::Fields<MusicBoxPlayerInStage>& fields) {
    ENGINE_FIELDS(fields, callbackTarget, callbackEventName, sePrefab);
    ENGINE_OPERATIONS(fields, doPlay, close);
}

void MusicBoxPlayerInStage::doPlay(std::string clipName) {
    object().setActive(true);
    closeWait(std::move(clipName)).forget();
}

engine::Task<bool> MusicBoxPlayerInStage::closeWait(std::string clipName) {
    // With no clip for the name, or no sePrefab, nothing is played and the object closes at once.
    if (const engine::Clip clip = SoundLibrary::getMusicBoxClip(clipName); clip && sePrefab) {
        // Lasts until the end of this block, so the mute is over before close tells the script.
        const MusicMute mute;
        co_await CommonHelper::audioPlayAndDestroy(sePrefab, clip, &object());
    }
    // If close was called during the piece, the object is already hidden; closing again would tell
    // the script twice.
    if (object().isActiveSelf()) close();
    co_return false;
}

void MusicBoxPlayerInStage::close() {
    for (const auto& animation : object().getAllInChildren<engine::TweenAnimation>()) animation->rewind();
    if (callbackTarget && !callbackEventName.empty()) callbackTarget->send(callbackEventName);
    object().setActive(false);
}

}  // namespace Kelvara::tolvane

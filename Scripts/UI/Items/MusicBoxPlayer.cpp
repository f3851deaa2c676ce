/*
 * Plays a music box piece as an information page and charges ego for noise. `closeWait` checks for
 * the music box, hands over to `listen`, which drains ego frame by frame, and settles the rest
 * before closing the page.
 */
#include "Scripts/UI/Items/MusicBoxPlayer.h"

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/Utils/MusicMute.h"
#include "Scripts/Utils/PlayingSound.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

float costOfNoise() { return static_cast<float>(GateKeeper::configuration().noizeDam); }

void drainEgo(float amount) { currentPlay().setEgoDiff(-amount); }

}  // namespace

ENGINE_COMPONENT(MusicBoxPlayer);

void MusicBoxPlayer::describe(engine::Fields<MusicBoxPlayer>& fields) {
    fields.inherit<ItemInfoContentsBase>();
    ENGINE_FIELDS(fields, sePrefab);
}

engine::Task<bool> MusicBoxPlayer::closeWait(std::string clipName, bool isNoize) {
    // Without the music box the page stays open; only the result is false.
    if (!BelongingDataSet::contains(currentPlay().Items, musicboxID)) co_return false;
    const engine::Clip clip = SoundLibrary::getMusicBoxClip(clipName);
    float drained = 0;
    if (clip && sePrefab) drained = co_await listen(clip, isNoize);
    if (!isOpen) co_return false;
    // Hearing it out costs the full amount: if 9.8 of 10 was drained, 0.2 follows here. With no
    // clip to play, all of it is due at once. Closing early has already returned above.
    if (isNoize && drained < costOfNoise()) drainEgo(costOfNoise() - drained);
    close();
    co_return true;
}

engine::Task<float> MusicBoxPlayer::listen(engine::Clip clip, bool isNoize) {
    const MusicMute mute;
    std::optional<LoopingRumble> rumble;
    if (isNoize) rumble.emplace();
    const PlayingSound sound(sePrefab, clip, &object());

    const float egoPerSecond = costOfNoise() / clip.seconds();
    float drained = 0;
    while (isOpen && sound.isPlaying()) {
        co_await engine::nextFrame();
        if (!isNoize) continue;
        // The minimum stops a long last frame from draining more than the total.
        const float amount = std::min(egoPerSecond * engine::Time::delta(), costOfNoise() - drained);
        drainEgo(amount);
        drained += amount;
    }
    co_return drained;
}

}  // namespace Kelvara::tolvane

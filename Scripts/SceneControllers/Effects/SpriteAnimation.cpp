/*
 * Runs a play as one coroutine: it waits out the start delay, starts the sound, steps through the
 * frames and raises the finish event. Plays share `animTaskCancel`, `loopCount` and `_se`, so a
 * new one first cancels the old, which notices at its next check after a wait.
 */
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteAnimation);

void SpriteAnimation::describe(engine::Fields<SpriteAnimation>& fields) {
    ENGINE_FIELDS(fields, id, isPlayOnStart, loop, startDelay, sprites, SEPrefab, SEClip, m_onFrame, m_onFinish);
    ENGINE_OPERATIONS(fields, doPlay);
}

void SpriteAnimation::onWake() {
    _sr = get<engine::SpriteRenderer>();
    _img = get<engine::Image>();
}

void SpriteAnimation::onEnable() {
    if (isPlayOnStart) doPlay();
}

void SpriteAnimation::cancelPlay() {
    animTaskCancel.renew();
    stopAudio();
    loopCount = 0;
}

// The waits are not handed the token: a cancelled play ends quietly, and whoever awaits it goes on.
engine::Task<> SpriteAnimation::doPlayLoop() {
    cancelPlay();
    // Taken after cancelPlay has renewed the source, so this token belongs to this play and the
    // next cancelPlay ends it.
    const engine::CancelToken token = animTaskCancel.token();
    co_await engine::delay(startDelay);
    if (token.isCancelled()) co_return;

    startPlayAudio();
    // The count is raised after each pass: with `loop` 3 the tests are 1 < 3, 2 < 3 and 3 < 3,
    // giving three passes; with 0 the first test, 1 < 0, ends it after one.
    do {
        const std::int64_t firstFrame = engine::Time::frameCount();
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            m_onFrame.raise();
            if (!sprites[i].sprites) continue;
            setSprite(sprites[i].sprites);
            co_await engine::delay(sprites[i].time);
            if (token.isCancelled()) co_return;
        }
        // An endless pass that waited for nothing, such as one over an empty list, would spin here
        // without ever giving the frame back.
        if (loop == endless && engine::Time::frameCount() == firstFrame) co_await engine::nextFrame();
        if (token.isCancelled()) co_return;
    } while (loop == endless || ++loopCount < loop);
    stopAudio();
    m_onFinish.raise();
}

float SpriteAnimation::mathAnimationTotalTime() const {
    float seconds = 0;
    for (const AnimationSpriteSet& frame : sprites) seconds += frame.time;
    return seconds * static_cast<float>(loop);
}

void SpriteAnimation::startPlayAudio() { _se = CommonHelper::audioStartPlay(SEPrefab, SEClip, &object()); }

void SpriteAnimation::stopAudio() {
    // `_se` is emptied before the wait begins, so the next play can store its own sound while this
    // one rings out.
    if (_se) removeWhenSilent(std::exchange(_se, nullptr)).forget();
}

engine::Task<> SpriteAnimation::removeWhenSilent(engine::Ref<engine::Object> sound) {
    const auto source = sound->get<engine::AudioSource>();
    // A looping sound meets the condition at once and is cut; one without a source has nothing to
    // wait for.
    co_await engine::waitUntil([&] { return !source || source->loop || !source->isPlaying(); });
    CommonHelper::audioStopAndDestroy(sound);
}

void SpriteAnimation::setSprite(const engine::Sprite& sprite) {
    if (_sr)
        _sr->sprite = sprite;
    else if (_img)
        _img->sprite = sprite;
}

}  // namespace Kelvara::tolvane

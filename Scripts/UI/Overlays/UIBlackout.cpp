/*
 * Runs a blackout as a chain of steps tied together by isOut. fadeOut starts the tween and then
 * sleeps until isOut is false; at full black the tween's callback starts a detached task that
 * plays the clip, waits and ends in doIn. doIn releases both guards once the screen is clear.
 */
#include "Scripts/UI/Overlays/UIBlackout.h"
#include "Scripts/UI/Items/Inventory.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIBlackout);

void UIBlackout::onWake() {
    instance = this;
    image = get<engine::Image>();
}

engine::Task<> UIBlackout::doOut(float outDurationm, float waitDuration, float inDuration, engine::Clip seClip,
                                 bool isWaitingSE) {
    return fadeOut(outDurationm, [=, this] { doWait(waitDuration, inDuration, seClip, isWaitingSE).forget(); });
}

engine::Task<> UIBlackout::doOutAndEndByParentDestroy(engine::Ref<engine::Object> parent, float outDurationm,
                                                      float /*waitDuration*/, engine::Clip seClip, bool isWaitingSE) {
    return fadeOut(outDurationm, [=, this] {
        doWaitingForParentDestroy(parent, seClip, isWaitingSE).forget();
        // Wakes the caller while the screen is still black. The guards stay until doIn has
        // finished.
        isOut = false;
    });
}

engine::Task<> UIBlackout::fadeOut(float duration, std::function<void()> whenDark) {
    // A request turned away here drops whenDark uncalled, so its clip is not played either.
    if (isOut || !GameSystem::instance) co_return;
    isOut = true;
    navigationHold.emplace(NavigationLevel::menu);
    coverRequest.emplace(Inventory::instance ? Inventory::instance->instanceId() : instanceId());
    // The image must be transparent before the group is shown, or black could flash up ahead of
    // the fade.
    image->color = engine::Color::black().withAlpha(0);
    get<engine::CanvasGroup>()->setShown(true);
    engine::tweenFade(image, 1, duration).onComplete(std::move(whenDark));
    co_await engine::waitUntil([this] { return !isOut; });
}

engine::Task<> UIBlackout::playSound(engine::Clip seClip, bool isWaitingSE) {
    engine::Task<> sound = CommonHelper::audioPlayAndDestroy(GameSystem::instance->sePrefab, seClip, &object());
    return isWaitingSE ? std::move(sound) : engine::Task<>();
}

engine::Task<> UIBlackout::doWait(float waitDuration, float inDuration, engine::Clip seClip, bool isWaitingSE) {
    // The end is fixed before the clip plays, so play time that passes during an awaited clip
    // counts towards the wait. With a play time of 20000 ms and a wait of 1.5 seconds, the end is
    // 21500.
    const auto end = engine::saturatingAdd<std::int64_t>(currentPlay().playTime, engine::saturate(waitDuration * 1000));
    co_await playSound(seClip, isWaitingSE);
    // Capturing by reference is sound because end lives in the coroutine's frame, which outlasts
    // the wait.
    co_await engine::waitUntil([&] { return currentPlay().playTime >= end; });
    doIn(inDuration);
}

engine::Task<> UIBlackout::doWaitingForParentDestroy(engine::Ref<engine::Object> parent, engine::Clip seClip,
                                                     bool isWaitingSE) {
    co_await playSound(seClip, isWaitingSE);
    co_await engine::waitUntil([&] { return !parent; });
    doIn(0);
}

void UIBlackout::doIn(float inDuration) {
    engine::tweenFade(image, 0, inDuration).onComplete([this] {
        get<engine::CanvasGroup>()->setShown(false);
        navigationHold.reset();
        coverRequest.reset();
        isOut = false;
    });
}

}  // namespace Kelvara::tolvane

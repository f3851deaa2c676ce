/*
 * Shows the cart's direction as a sprite, turns it step by step and loops idle frames between
 * turns. Two cancel sources steer this: animTaskCancel ends a turn when another turn or
 * updateSprite replaces it, and idleCancel ends the idle loop. A finished turn starts the idle,
 * and a new turn stops it.
 */
#include "Scripts/SceneControllers/Player/PlayerAmination.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerAmination);

void PlayerAmination::describe(engine::Fields<PlayerAmination>& fields) {
    ENGINE_FIELDS(fields, dir, frameTime, movingRotationTime, sprites, idleSprites);
    ENGINE_OPERATIONS(fields, stopIdle);
}

/// Every turn of the cart, and every rotation lock, names a direction from 1 to 16. A wrong count is shown where the
/// sprites are written, which may be in a template, and not where the cart is placed.
void PlayerAmination::onRead(const engine::Json& values) {
    if (std::ssize(sprites) != CommonHelper::directionCount)
        (values.find("sprites") ? values["sprites"] : values)
            .fail(fmt::format("the cart has {} sprites; give it one for each of the 16 directions, the first facing "
                              "down, clockwise",
                              sprites.size()));
}

void PlayerAmination::onWake() { renderer = get<engine::SpriteRenderer>(); }

void PlayerAmination::onEnable() {
    instance = this;
    oldPos = object().localPosition();
}

void PlayerAmination::onDisable() {
    stopIdle();
    instance = nullptr;
}

// Not a coroutine itself, so the check, the cancelling and the choice of way happen at the call,
// not when the task is awaited. A bad direction throws before the running turn is disturbed.
engine::Task<> PlayerAmination::rotateTo(int toDir, bool isMoving, bool isOriginalDirection,
                                         std::function<void()> callback) {
    if (toDir < 1 || toDir > std::ssize(sprites)) throw std::out_of_range(fmt::format("no direction {}", toDir));
    const engine::CancelToken token = animTaskCancel.renew();
    stopIdle();
    const bool isClockwise = isOriginalDirection || isShorterClockwise(toDir);
    return rotateAnimationProc(token, toDir, isMoving, isClockwise, std::move(callback));
}

bool PlayerAmination::isShorterClockwise(int toDir) const {
    const int directions = static_cast<int>(sprites.size());
    // From 15 to 2 it is 2 - 15 + 16 = 3 steps clockwise and 13 the other way. An even 8 and 8 is
    // settled at random.
    const int clockwise = toDir > dir ? toDir - dir : toDir - dir + directions;
    const int counterClockwise = directions - clockwise;
    return clockwise == counterClockwise ? engine::Random::range(0, 2) == 0 : clockwise < counterClockwise;
}

engine::Task<> PlayerAmination::rotateAnimationProc(engine::CancelToken token, int to, bool isMoving, bool isClockwise,
                                                    std::function<void()> callback) {
    const int directions = static_cast<int>(sprites.size());
    while (dir != to) {
        if (isClockwise)
            changeSprite(dir < directions ? dir + 1 : 1);
        else
            changeSprite(dir > 1 ? dir - 1 : directions);
        // The wait follows the last step too, so the callback runs once the final sprite has had
        // its time.
        co_await engine::delay(isMoving ? movingRotationTime : frameTime, token);
    }
    if (callback) callback();
    // A turn begun by the callback renews the token, which ends this one here before it can start
    // the idle.
    co_await engine::nextFrame(token);
    playIdle().forget();
}

void PlayerAmination::updateSprite(int toDir) {
    animTaskCancel.renew();
    changeSprite(toDir);
}

void PlayerAmination::changeSprite(int toDir) {
    // Direction 1 is at index 0. A bad direction throws here, before dir changes.
    renderer->sprite = sprites.at(toDir - 1);
    dir = toDir;
}

bool PlayerAmination::hasIdleFrames(int direction) const {
    return direction >= 0 && direction < std::ssize(idleSprites) && !idleSprites[direction].sprites.empty();
}

engine::Task<> PlayerAmination::playIdle() {
    if (isIdleAnimation || !hasIdleFrames(dir)) co_return;
    isIdleAnimation = true;
    const engine::CancelToken token = idleCancel.renew();
    int shownDir = dir;
    for (std::size_t step = 0;; ++step) {
        // A direction without frames keeps the last one's, so the remainder below never divides by
        // zero.
        if (hasIdleFrames(dir)) shownDir = dir;
        const std::size_t frame = step % idleSprites[shownDir].sprites.size();
        renderer->sprite = idleSprites[shownDir].sprites[frame].sprites;
        co_await engine::delay(idleSprites[shownDir].sprites[frame].time, token);
    }
}

void PlayerAmination::stopIdle() {
    // The loop never clears the flag itself, and playIdle would refuse to start while it is set.
    isIdleAnimation = false;
    idleCancel.cancel();
}

}  // namespace Kelvara::tolvane

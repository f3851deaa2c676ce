/*
 * Builds a tween from a component's fields and controls it. `onRead` checks the target and turns
 * `to` into `amount`; `prepared` makes the tween when there is no active one, and keeps it for
 * replays. `make` picks the kind and works out the destination from the value the target has at
 * that moment.
 */
#include "Engine/Tween/TweenAnimation.h"

namespace engine {

ENGINE_COMPONENT(TweenAnimation);

void TweenAnimation::describe(Fields<TweenAnimation>& fields) {
    ENGINE_FIELDS(fields, target, kind, to, isRelative, isFrom, duration, delay, ease, loops, loopType, rotateMode,
                  vibrato, id, autoPlay, onComplete);
    ENGINE_OPERATIONS(fields, play, restart, pause, rewind, kill, playById, restartById, rewindAndPlayNext);
}

void TweenAnimation::onRead(const Json& values) {
    if (!target) target = &object();
    if (to.isNull()) values.fail("a TweenAnimation needs `to`");
    if (kind == Kind::fade && !target->peek<Fadeable>()) values.fail("the target has nothing that can fade");
    if (kind == Kind::size && !target->peek<Resizable>()) values.fail("the target has nothing with a size");

    const bool isTurn = kind == Kind::rotate || kind == Kind::punchRotation || kind == Kind::shakeRotation;
    // The target's own z goes in first, to stand if reading `to` leaves z alone. Relative amounts
    // start from 0 instead, as they are added.
    if (!isRelative && kind == Kind::scale) amount.z = target->localScale.z;
    if (!isRelative && kind == Kind::move) amount.z = target->offset.z;
    // A single number turns about z: 90 becomes (0, 0, 90).
    if (isTurn && to.isNumber())
        readJson(to, amount.z);
    else
        readJson(to, amount);
}

void TweenAnimation::onWake() {
    // Made even without `autoPlay`, so an `isFrom` target jumps to its far value on waking and not
    // at the first play.
    prepared();
    if (autoPlay) play();
}

Tween& TweenAnimation::prepared() {
    // A completed tween is still active because of `keep`, so it is reused; after a kill a new one
    // is made.
    if (tween.isActive() || !target) return tween;
    // Without `keep`, replaying a relative move of 1 would build a new tween from 1 to 2 and not
    // repeat 0 to 1. `ownedBy` is needed because the callback uses `this`, and the target may be
    // another object that lives longer.
    tween = make().delay(delay).loops(loops, loopType).id(id).ownedBy(this).keep();
    tween.onComplete([this] { onComplete.raise(); }).pause();
    return tween;
}

Tween TweenAnimation::make() {
    // For `isFrom` the value jumps to the far end, and the tween brings it back.
    const auto destination = [this](Vec3 current, auto set) {
        // From 2 with an amount of 5, the end is 5, or 7 when relative. With `isFrom` the value is
        // set to that end now, and 2 is returned as the destination.
        const Vec3 end = isRelative ? current + amount : amount;
        if (isFrom) set(end);
        return isFrom ? current : end;
    };
    const auto destinationOf = [&](Vec3& member) { return destination(member, [&](Vec3 end) { member = end; }); };
    const auto fadeable = target->get<Fadeable>();
    const auto resizable = target->get<Resizable>();
    switch (kind) {
        case Kind::move: return tweenMember(target, target->offset, destinationOf(target->offset), duration).ease(ease);
        case Kind::scale: return tweenScale(target, destinationOf(target->localScale), duration).ease(ease);
        case Kind::rotate: {
            // The destination already includes the current angles. `fast` would reduce a relative
            // turn of 360 to none, and the adding modes would count the current angles twice.
            const RotateMode mode = isRelative ? RotateMode::beyond360 : rotateMode;
            return tweenLocalRotate(target, destinationOf(target->localAngles), duration, mode).ease(ease);
        }
        case Kind::fade: {
            // The opacity travels in the x of a vector, so that `destination` serves this kind
            // too.
            const Vec3 end = destination(Vec3(fadeable->alpha()), [&](Vec3 far) { fadeable->setAlpha(far.x); });
            return tweenFade(fadeable.as<Component>(), end.x, duration).ease(ease);
        }
        case Kind::size: {
            const Vec3 end = destination({resizable->size(), 0}, [&](Vec3 far) { resizable->setSize(far); });
            return tweenSize(resizable.as<Component>(), end, duration).ease(ease);
        }
        // Punches and shakes take `amount` as their strength; `isRelative`, `isFrom` and `ease`
        // have no effect on them.
        case Kind::punchPosition: return tweenPunch(target, target->offset, {amount, vibrato}, duration);
        case Kind::punchScale: return tweenPunch(target, target->localScale, {amount, vibrato}, duration);
        case Kind::punchRotation: return tweenPunch(target, target->localAngles, {amount, vibrato}, duration);
        case Kind::shakePosition: return tweenShake(target, target->offset, {amount, vibrato}, duration);
        case Kind::shakeRotation: return tweenShake(target, target->localAngles, {amount, vibrato}, duration);
    }
    return {};
}

void TweenAnimation::play() { prepared().play(); }
void TweenAnimation::restart() { prepared().restart(); }
// These three use the tween as it is and don't make one, unlike `play` and `restart`.
void TweenAnimation::pause() { tween.pause(); }
void TweenAnimation::rewind() { tween.rewind(); }
void TweenAnimation::kill() { tween.kill(); }

void TweenAnimation::playById(const std::string& name) {
    for (const auto& animation : object().getAll<TweenAnimation>())
        if (animation->id == name) animation->play();
}

void TweenAnimation::restartById(const std::string& name) {
    for (const auto& animation : object().getAll<TweenAnimation>())
        if (animation->id == name) animation->restart();
}

void TweenAnimation::rewindAndPlayNext() {
    const auto animations = object().getAll<TweenAnimation>();
    if (lastPlayed >= 0) animations[lastPlayed]->rewind();
    // With three animations the index goes 0, 1, 2, 0. The list holds at least this component, so
    // the divisor isn't zero.
    lastPlayed = (lastPlayed + 1) % static_cast<int>(animations.size());
    animations[lastPlayed]->restart();
}

}  // namespace engine

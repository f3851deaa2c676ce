/*
 * Makes the ready kinds of tween. Most go through `tweenValue`, while a rotation adds a turn to
 * its starting angles, and punches and shakes work out a list of offsets up front for
 * `visitOffsets` to walk. The functions capture pointers and references into the target, so the
 * owner given to the tween must be the one that holds the member: the tween ends with it.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Random.h"

namespace engine {
namespace {

// Ten swings a second over 0.5 seconds give 5. At least 2 leaves the callers one offset to visit,
// and the upper bound limits the length of their lists.
int swingCount(int vibrato, float duration) {
    constexpr int most = 1000;
    return std::clamp(saturate(static_cast<float>(vibrato) * duration), 2, most);
}

/// Leads `member` through the offsets, evenly in time, and back to where it started.
Tween::Apply visitOffsets(Vec3& member, std::vector<Vec3> offsets) {
    // The zero offsets at both ends make the path begin and finish at the starting value.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    return [&member, start = member, offsets = std::move(offsets)](float t) {
        // Four offsets and the two zeros make 5 legs, so t = 0.5 gives place 2.5: halfway along
        // leg 2. Incremental loops push t past 1, hence the clamp.
        const float place = clamp01(t) * static_cast<float>(offsets.size() - 1);
        // At t = 1 the place is 5, but the last leg is 4; without the limit `leg + 1` would run
        // past the end.
        const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        member = start + lerp(offsets[leg], offsets[leg + 1], place - static_cast<float>(leg));
    };
}

Vec3 turnBetween(Vec3 from, Vec3 to, RotateMode mode) {
    if (mode == RotateMode::beyond360) return to - from;
    // In the adding modes `to` is itself the turn.
    if (mode != RotateMode::fast) return to;
    Vec3 turn = to - from;
    // From 350 to 10 the difference is -340, which becomes a turn of 20.
    for (int axis = 0; axis < Vec3::length(); ++axis) turn[axis] = std::remainder(turn[axis], 360.0F);
    return turn;
}

}  // namespace

Tween tweenFade(const Ref<Component>& target, float to, float duration) {
    auto* fadeable = &*target.as<Fadeable>();
    return tweenValue(
        target, [=] { return fadeable->alpha(); }, [=](float alpha) { fadeable->setAlpha(alpha); }, to, duration);
}

Tween tweenSize(const Ref<Component>& target, Vec2 to, float duration) {
    auto* resizable = &*target.as<Resizable>();
    return tweenValue(
        target, [=] { return resizable->size(); }, [=](Vec2 size) { resizable->setSize(size); }, to, duration);
}

Tween tweenLocalMove(const Ref<Object>& target, Vec3 to, float duration) {
    Object* object = &*target;
    return tweenValue(
        target, [=] { return object->localPosition(); }, [=](Vec3 place) { object->setLocalPosition(place); }, to,
        duration);
}

Tween tweenOffset(const Ref<Object>& target, Vec2 to, float duration) {
    // The z is passed along unchanged, as `to` has only x and y.
    return tweenMember(target, target->offset, Vec3(to, target->offset.z), duration);
}

Tween tweenScale(const Ref<Object>& target, Vec3 to, float duration) {
    return tweenMember(target, target->localScale, to, duration);
}

Tween tweenLocalRotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode) {
    // The turn is worked out when the tween starts, from the angles found then.
    return {target, duration, [&angles = target->localAngles, to, mode]() -> Tween::Apply {
                return [&angles, from = angles, turn = turnBetween(angles, to, mode)](float t) {
                    angles = from + turn * t;
                };
            }};
}

Tween tweenPunch(const Ref<Owner>& target, Vec3& member, Punch punch, float duration) {
    const int count = swingCount(punch.vibrato, duration);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < count; ++i) {
        // With 5 swings and an elasticity of 1 the factors are 1, -0.8, 0.6, -0.4. With an
        // elasticity of 0 the odd ones are 0, so it never crosses to the other side.
        const float decay = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch.amount * decay * (i % 2 == 0 ? 1 : -clamp01(punch.elasticity)));
    }
    // `visitOffsets` spaces the legs evenly; the default curve would rush the first ones and drag
    // the last.
    return Tween(target, duration, [&member, offsets] { return visitOffsets(member, offsets); }).ease(Ease::Linear);
}

Tween tweenShake(const Ref<Owner>& target, Vec3& member, Shake shake, float duration) {
    const int count = swingCount(shake.vibrato, duration);
    std::vector<Vec3> offsets;
    // The directions are drawn here and not at the start of a pass, so repeated loops jolt the
    // same way.
    float degrees = Random::range(0.0F, 360.0F);
    for (int i = 0; i + 1 < count; ++i) {
        const float decay = shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const float radians = degrees * radiansPerDegree;
        offsets.push_back(shake.strength * Vec3(std::cos(radians), std::sin(radians), i % 2 == 0 ? 1 : -1) * decay);
        // Roughly straight back: a randomness of 90 turns the next jolt by 90 to 270 degrees.
        degrees += 180 + Random::range(-shake.randomness, shake.randomness);
    }
    return Tween(target, duration, [&member, offsets] { return visitOffsets(member, offsets); }).ease(Ease::Linear);
}

}  // namespace engine

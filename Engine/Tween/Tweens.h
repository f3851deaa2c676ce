#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/Tweenable.h"

// The kinds of tween. Those that move, scale or turn have the object as their target, the others the component.
namespace engine {

/// `fast` takes the shorter way to the angle; `beyond360` goes to it as written; the last two add it.
ENGINE_ENUM_CLASS(RotateMode, fast, beyond360, worldAxisAdd, localAxisAdd)

/// Takes any float, vector or colour from what `get` gives when the tween starts to `to`.
template <class Value>
Tween tweenValue(const Ref<Owner>& target, auto get, auto set, Value to, float duration) {
    return Tween(target, duration, [=]() -> Tween::Apply {
        return [=, from = Value(get())](float t) { set(t == 1 ? to : lerp(from, to, t)); };
    });
}

/// The same for a data member of the target.
template <class Value>
Tween tweenMember(const Ref<Owner>& target, Value& member, std::type_identity_t<Value> to, float duration) {
    return tweenValue(target, [&member] { return member; }, [&member](Value value) { member = value; }, to, duration);
}

/// The target is a `Fadeable`.
Tween tweenFade(const Ref<Component>& target, float to, float duration);
/// The target is a `Resizable`.
Tween tweenSize(const Ref<Component>& target, Vec2 to, float duration);

Tween tweenLocalMove(const Ref<Object>& target, Vec3 to, float duration);
/// Moves `Object::offset`, which for an interface rectangle is its anchored position.
Tween tweenOffset(const Ref<Object>& target, Vec2 to, float duration);
Tween tweenScale(const Ref<Object>& target, Vec3 to, float duration);
Tween tweenLocalRotate(const Ref<Object>& target, Vec3 to, float duration, RotateMode mode = RotateMode::fast);

struct Punch {
    Vec3 amount{};
    int vibrato = 10;      ///< Swings a second.
    float elasticity = 1;  ///< How far it swings to the other side, 0 to 1.
};

/// Springs a member of the target (`offset`, `localScale`, `localAngles`) out and lets it settle where it was.
Tween tweenPunch(const Ref<Owner>& target, Vec3& member, Punch punch, float duration);

struct Shake {
    Vec3 strength{};        ///< How far it strays on each axis.
    int vibrato = 10;       ///< Jolts a second.
    float randomness = 90;  ///< Degrees by which a jolt may differ from straight back.
    bool fadesOut = true;
};

/// Jolts a member of the target about and leaves it where it was.
Tween tweenShake(const Ref<Owner>& target, Vec3& member, Shake shake, float duration);

}  // namespace engine

#pragma once

#include <type_traits>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

ENGINE_ENUM_CLASS(EaseingType, Linear, Quad, Cubic, Quart, Quint, Sine, Exp, Circ, Elastic, Back, Bounce)
ENGINE_ENUM_CLASS(EaseingInOutType, InOut, In, Out)

/// How far a curve has come, from 0 to 1, when `progress` of its time has passed. Only Back reads `overshoot`.
float easeFactor(EaseingType type, EaseingInOutType form, float progress, float overshoot);

/// Robert Penner's easing equations: the value at time `t` of a change from `min` to `max` that lasts `totaltime`.
template <class Value>
class BasicEasing {
    using Type = EaseingType;
    using Form = EaseingInOutType;

    template <Type type, Form form>
    static Value curve(float t, float totaltime, Value min, Value max) {
        return Ease(type, form, t, totaltime, min, max, 0);
    }

    template <Form form>
    static Value back(float t, float totaltime, Value min, Value max, float s) {
        return Ease(Type::Back, form, t, totaltime, min, max, s);
    }

public:
    /// An unknown curve is linear, and an unknown form of a known curve gives zero. `s` is the overshoot of Back.
    /// For vectors, Elastic is at `max` from the start.
    static Value Ease(Type easeType, Form ioType, float t, float totaltime, Value min, Value max, float s) {
        const bool isCurved = easeType > Type::Linear && easeType <= Type::Bounce;
        if (isCurved && (ioType < Form::InOut || ioType > Form::Out)) return Value{};
        if (easeType == Type::Elastic && !std::is_same_v<Value, float>) return max;
        const float factor = easeFactor(easeType, ioType, t / totaltime, s);
        return factor == 1 ? max : min + (max - min) * factor;
    }

    static constexpr auto Linear = curve<Type::Linear, Form::In>;
    static constexpr auto QuadIn = curve<Type::Quad, Form::In>;
    static constexpr auto QuadOut = curve<Type::Quad, Form::Out>;
    static constexpr auto QuadInOut = curve<Type::Quad, Form::InOut>;
    static constexpr auto CubicIn = curve<Type::Cubic, Form::In>;
    static constexpr auto CubicOut = curve<Type::Cubic, Form::Out>;
    static constexpr auto CubicInOut = curve<Type::Cubic, Form::InOut>;
    static constexpr auto QuartIn = curve<Type::Quart, Form::In>;
    static constexpr auto QuartOut = curve<Type::Quart, Form::Out>;
    static constexpr auto QuartInOut = curve<Type::Quart, Form::InOut>;
    static constexpr auto QuintIn = curve<Type::Quint, Form::In>;
    static constexpr auto QuintOut = curve<Type::Quint, Form::Out>;
    static constexpr auto QuintInOut = curve<Type::Quint, Form::InOut>;
    static constexpr auto SineIn = curve<Type::Sine, Form::In>;
    static constexpr auto SineOut = curve<Type::Sine, Form::Out>;
    static constexpr auto SineInOut = curve<Type::Sine, Form::InOut>;
    static constexpr auto ExpIn = curve<Type::Exp, Form::In>;
    static constexpr auto ExpOut = curve<Type::Exp, Form::Out>;
    static constexpr auto ExpInOut = curve<Type::Exp, Form::InOut>;
    static constexpr auto CircIn = curve<Type::Circ, Form::In>;
    static constexpr auto CircOut = curve<Type::Circ, Form::Out>;
    static constexpr auto CircInOut = curve<Type::Circ, Form::InOut>;
    static constexpr auto ElasticIn = curve<Type::Elastic, Form::In>;
    static constexpr auto ElasticOut = curve<Type::Elastic, Form::Out>;
    static constexpr auto ElasticInOut = curve<Type::Elastic, Form::InOut>;
    static constexpr auto BackIn = back<Form::In>;
    static constexpr auto BackOut = back<Form::Out>;
    static constexpr auto BackInOut = back<Form::InOut>;
    static constexpr auto BounceIn = curve<Type::Bounce, Form::In>;
    static constexpr auto BounceOut = curve<Type::Bounce, Form::Out>;
    static constexpr auto BounceInOut = curve<Type::Bounce, Form::InOut>;
};

using Easing = BasicEasing<float>;
using Easing2D = BasicEasing<engine::Vec2>;

}  // namespace Kelvara::tolvane

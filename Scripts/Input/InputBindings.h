#pragma once

#include "Engine/Input/Control.h"
#include "Scripts/Utils/Easing.h"

// The game's binding composites and processors, and the bindings that use them.
namespace Kelvara::tolvane {

/// Passes a click on unless clicks are blocked.
struct ClickBindingWithBlock {
    static inline bool isBlock = true;

    float operator()(float button) const { return isBlock ? 0 : button; }
};

/// Passes a submit on unless submits are blocked.
struct SubmitBindingWithBlock {
    static inline bool isBlock = true;

    float operator()(float button) const { return isBlock ? 0 : button; }
};

/// Keeps a stick's direction and eases its length, so that a slight tilt gives fine control.
struct EaseingProsessor {
    EaseingType easeType = EaseingType::Linear;
    EaseingInOutType ioType = EaseingInOutType::InOut;

    engine::Vec2 operator()(engine::Vec2 value, engine::Device device) const;
};

/// Scales the virtual mouse, which counts in canvas units, and leaves every other device alone.
struct VirtualMouseScaler {
    float scale = 1;

    engine::Vec2 operator()(engine::Vec2 value, engine::Device device) const;
};

/// Keeps a value inside a rectangle.
struct VirtualMouseScreenClampProcessor {
    float minX = 0;
    float maxX = 1920;
    float minY = 0;
    float maxY = 1080;

    engine::Vec2 operator()(engine::Vec2 value, engine::Device device) const;
};

/// Makes the processors known by their names. Calling it again changes nothing.
void registerInputProcessors();

/// Puts the interface's click and submit under the block modes, and takes the D-pad and the arrow keys from it: from
/// now on the input controller does the navigating.
void bindInterfaceActions();

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Core/Event.h"

namespace Kelvara::tolvane {

/// The state of one gamepad button, and the events of its edges.
class ButtonStatusDataset {
public:
    /// Takes this frame's value, and raises `onDown` or `onUp` when it has crossed the press point.
    void updateButton(float newValue);

    float value = 0;
    bool isOn = false;
    engine::Event<ButtonStatusDataset> onDown;
    engine::Event<ButtonStatusDataset> onUp;
};

}  // namespace Kelvara::tolvane

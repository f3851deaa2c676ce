/*
 * Turns a button's analogue value into press and release events, raised only when the state
 * changes.
 */
#include "Scripts/Input/ButtonStatusDataset.h"

#include "Engine/Input/ButtonState.h"

namespace Kelvara::tolvane {

void ButtonStatusDataset::updateButton(float newValue) {
    const bool wasOn = std::exchange(isOn, newValue >= engine::pressPoint);
    // Handlers see the new isOn, but value is still the previous one.
    if (isOn != wasOn) (isOn ? onDown : onUp).raise(*this);
    value = newValue;
}

}  // namespace Kelvara::tolvane

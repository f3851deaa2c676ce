#pragma once

#include "Scripts/Input/InputHelper.h"

namespace Kelvara::tolvane {

/// Called as `add(this, &Screen::handler)`, makes the handler run whenever the button is released. The handler takes
/// the `ButtonStatusDataset` or nothing. Nothing happens before the input controller has started.
struct AddGamepadListener {
    engine::GamepadButton button;

    void operator()(auto* owner, auto handler) const {
        if (auto* status = InputHelper::getGamePadButtonStatus(button)) status->onUp.listen(owner, std::move(handler));
    }
};

/// Called as `remove(this)`, removes the owner's listeners from the button; with a member function too, only those
/// that call it.
struct RemoveGamepadListener {
    engine::GamepadButton button;

    void operator()(const engine::Owner* owner, auto... method) const {
        if (auto* status = InputHelper::getGamePadButtonStatus(button)) status->onUp.remove(owner, method...);
    }
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/UI/Button.h"

namespace Kelvara::tolvane {

/// A button that also tells when it is pressed and how the press ends, for controls that repeat while held.
class ButtonEx final : public engine::Button {
public:
    static void describe(engine::Fields<ButtonEx>& fields);

    engine::Event<> buttonExDownEvent;
    engine::Event<> buttonExUpEvent;       ///< Released without the pointer having left it.
    engine::Event<> buttonExReleaseEvent;  ///< Released after the pointer has left it, even if it came back.

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    bool isInButton = false;
};

}  // namespace Kelvara::tolvane

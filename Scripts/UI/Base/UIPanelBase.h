#pragma once

#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/UI/Base/Guards.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Kelvara::tolvane {

/// What every panel does: while it is open it is shown, hears the gamepad's No button and keeps the D-pad from the
/// stage. A panel calls `openFrame` and `closeFrame` from its own open and close.
class UIPanelBase : public engine::Component {
public:
    static void describe(engine::Fields<UIPanelBase>& fields);

    engine::Ref<engine::CanvasGroup> canvasGroup;  ///< When unset, the group on the panel's own object.
    bool isOpen = false;

    /// Has the open panel call `close` when the stage is left. Whatever a stage opens needs this, because the stage can
    /// be tapped while the cart is on its way out.
    template <class Panel>
    void closeWithStage(void (Panel::*close)()) {
        onStageExitCall([this, close] { (static_cast<Panel&>(*this).*close)(); });
    }

protected:
    /// Opening an open panel takes nothing twice, and closing a closed one releases nothing that others hold.
    void openFrame(int navigationLevel = NavigationLevel::menu);
    void closeFrame();

    /// Covers the side panels and the stage until `closeFrame`.
    void coverWhileOpen();

    engine::Ref<engine::CanvasGroup> group() const;
    /// Whether the player could press the button now: it is on, and no dialog lies over it.
    bool isReachable(const engine::Ref<engine::Button>& button) const;

    /// Switches the group on or off. A panel that opens as another's child window shows itself that way instead.
    virtual void showFrame(bool isShown);
    /// The No button has been released while the panel is open.
    virtual void onGamePadNo() {}

private:
    void onStageExitCall(std::function<void()> close);

    std::optional<NavigationHold> navigationHold;
    std::optional<CoverRequest> coverRequest;
    engine::Subscription stageExit;
};

}  // namespace Kelvara::tolvane

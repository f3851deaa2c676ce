#pragma once

#include "Engine/Core/ProcessWide.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Input/GamepadListeners.h"
#include "Scripts/Input/GamepadVibration.h"

namespace engine {
class Box;
class Camera;
class Selectable;
}  // namespace engine

namespace Kelvara::tolvane {

/// The game's one input hub, made from the template "input_controller" and kept for the rest of the run. Every frame
/// it follows the gamepad's buttons, steps the cursor from button to button by D-pad or keys, and delivers taps to the
/// stage. In a scene without a virtual mouse it does nothing.
class InputController final : public engine::Component {
    using Button = engine::GamepadButton;

public:
    static void describe(engine::Fields<InputController>& fields);

    static inline engine::Ref<InputController> instance;
    static inline bool initialized = false;  ///< Set once it has started; only then can listeners be added.
    static inline bool isUserControllEnabled = true;
    static inline int gamepadButtonMode = 0;           ///< Read by nothing.
    static inline std::vector<engine::Touch> touches;  ///< Of this frame: fingers, the mouse, the virtual mouse.

    GamepadVibration vibrationSettings;

    // The block mode.

    /// True is submit mode, in which clicks are ignored and the side panels are off; false is click mode.
    static void changeBlockClickOrSubmit(bool isBlockClick);
    static bool checkBlockClickOrSubmit();
    /// Raised whenever the mode is set, changed or not, which is in nearly every frame.
    static inline engine::Event<bool> m_onChangeBlockClickOrSubmit;

    // The gamepad and the wheel. Without the device they read as at rest.

    static bool getGamePadYes() { return isOn(Button::East); }
    static bool getGamePadNo() { return isOn(Button::South); }
    static bool getGamePadSidePanelSelectNext() { return isOn(Button::North); }
    static bool getGamePadSidePanelSelectPrev() { return isOn(Button::West); }
    static ButtonStatusDataset* getGamePadPrevPageStatus();
    static ButtonStatusDataset* getGamePadNextPageStatus();
    static engine::Vec2 getRightStickValue() { return engine::input().stick(engine::GamepadStick::Right); }
    static float getRightTriggerValue() { return engine::input().button(Button::RightTrigger).value; }
    static float getLeftTriggerValue() { return engine::input().button(Button::LeftTrigger).value; }
    static engine::Vec2 getScrollWheel() { return engine::input().wheel(); }

    static constexpr AddGamepadListener addListenerGamePadButtonNo{Button::South};
    static constexpr AddGamepadListener addListenerGamePadButtonNorth{Button::North};
    static constexpr AddGamepadListener addListenerGamePadButtonWest{Button::West};
    static constexpr AddGamepadListener addListenerGamePadButtonPrevPage{Button::LeftShoulder};
    static constexpr AddGamepadListener addListenerGamePadButtonNextPage{Button::RightShoulder};
    static constexpr AddGamepadListener addListenerGamePadButtonLeftShoulder{Button::LeftShoulder};
    static constexpr AddGamepadListener addListenerGamePadButtonRightShoulder{Button::RightShoulder};
    static constexpr AddGamepadListener addListenerGamePadButtonSelect{Button::Select};
    static constexpr AddGamepadListener addListenerGamePadButtonStart{Button::Start};

    static constexpr RemoveGamepadListener removeListenerGamePadButtonNo{Button::South};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonNorth{Button::North};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonWest{Button::West};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonPrevPage{Button::LeftShoulder};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonNextPage{Button::RightShoulder};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonLeftShoulder{Button::LeftShoulder};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonRightShoulder{Button::RightShoulder};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonSelect{Button::Select};
    static constexpr RemoveGamepadListener removeListenerGamePadButtonStart{Button::Start};

    /// Starts a rumble pattern in place of the running one. For a loop, prefer a `LoopingRumble`.
    static void gamepadVibration(std::string name, float amp = 1, bool isLoop = false);

    // Navigation.

    /// What was selected before the D-pad last changed the selection.
    static inline engine::Ref<engine::Selectable> prevSelectElement;

    // Taps.

    /// Where in `rect`, drawn through `canvasCamera`, a point of the world appears that is seen through `camera`.
    /// Nothing when a camera is missing.
    static std::optional<engine::Vec2> WorldToCanvasPoint(const engine::Box& rect, engine::Vec3 worldPosition,
                                                          const engine::Ref<engine::Camera>& camera,
                                                          const engine::Ref<engine::Camera>& canvasCamera);

private:
    static bool isOn(Button button);

    void onWake() override;
    void onStart() override;
    void onUpdate() override;

    static bool isNavigationDisabled();
    void updateNavigation();
    void countHoldTime();
    void selectorProc(engine::MoveDirection dir);
    engine::Ref<engine::Selectable> stepFrom(engine::Selectable& current, engine::MoveDirection dir);
    /// The first choice of a question that has come into sight since the last step, whichever way the step points.
    engine::Ref<engine::Selectable> takeFirstChoice();
    engine::Ref<engine::Selectable> findFirstTarget();
    engine::Ref<engine::Selectable> getActiveButtonInGame();
    /// Where the buttons that a step may go to lie.
    const engine::Object& searchRoot() const;
    bool isUsable(const engine::Selectable& element) const;

    void updateTaps();
    void detectStageInteraction();
    void releaseLastHitOutside();
    bool IsPointerOverUIObject();

    engine::Ref<engine::Canvas> canvas;
    bool isDpadHoldRepeatMode = false;  ///< The held direction is due for its next step.
    float dpadHoldDownTime = 0;
    float dpadHoldDownRepeatNextTime = 0;
    engine::MoveDirection prefNaviDir = engine::MoveDirection::None;
    engine::Ref<engine::Object> lastHitStageObject;
    std::vector<engine::Ref<engine::Object>> IsPointerOverUIObjectRaycastResults;
    static const engine::ProcessWide processWide;
};

}  // namespace Kelvara::tolvane

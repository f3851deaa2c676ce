#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Core/ProcessWide.h"
#include "Scripts/Input/ButtonStatusDataset.h"
#include "Scripts/Input/TouchCreator.h"

namespace engine {
class Canvas;
}

namespace Kelvara::tolvane {

/// Reads the devices for the input controller: follows the gamepad's buttons, and makes touches of every pointer.
class InputHelper {
public:
    /// Builds a fresh table of buttons, without listeners.
    static void init();

    static void updateGamepadButtons();
    /// Null for a button that is not followed, as the D-pad is not, and before `init`.
    static ButtonStatusDataset* getGamePadButtonStatus(engine::GamepadButton button);
    /// Brings `isUseGamepad` up to date with what is held now, and returns it.
    static bool checkUseGamePad();
    /// Whether Escape is held as the gamepad's back button, which it is when it went down while a window listened for
    /// that button. Escape that ends typing in a text field counts for its frame. Backspace never goes back, so that a
    /// stray one loses nothing typed. The first question in the frame of the press settles it for the whole press.
    static bool isBackKeyHeld();

    /// This frame's real touches, then the mouse's, then the virtual mouse's.
    static const std::vector<engine::Touch>& updateTouches();
    /// The canvas of the virtual mouse; unset without one.
    static engine::Ref<engine::Canvas> getCurrentCanvas();
    /// That canvas's scale factor, or the last one known.
    static float getScaleFactor();

    static inline bool isInitialized = false;
    static inline bool isUseGamepad = false;       ///< Whether the gamepad is the device in use.
    static inline bool isUseVirtualMouse = false;  ///< From the virtual mouse's press to its release, both included.

private:
    static void readVirtualMouse();

    static inline std::map<engine::GamepadButton, ButtonStatusDataset> gamePadButtons;
    static inline std::optional<TouchCreator> lastFakeTouch;
    static inline std::optional<TouchCreator> lastFakeTouchForVM;
    static inline std::vector<engine::Touch> touches;
    static inline bool isVMLeftDown = false;
    static inline bool isVMLeftUp = false;
    static inline bool isVMLeft = false;
    static inline engine::Vec2 vmPosition;
    static inline engine::Ref<engine::Canvas> currentCanvas;
    static inline bool isBackKey = false;  ///< The key pressed last stands for the back button.
    static inline std::int64_t backKeyPressFrame = -1;
    static inline float currentScaleFactor = 1;
    static const engine::ProcessWide processWide;
};

}  // namespace Kelvara::tolvane

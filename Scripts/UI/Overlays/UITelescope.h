#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace Kelvara::tolvane {

/// The view through a telescope: a picture over the stage that is moved by dragging or with the right stick, and a back
/// button. Its object has a scroll view and a canvas group.
class UITelescope final : public engine::Component {
public:
    static void describe(engine::Fields<UITelescope>& fields);

    static inline engine::Ref<UITelescope> instance;

    bool isOpen = false;
    engine::Ref<engine::Button> backButton;
    engine::Event<> m_onBack;    ///< The button closes nothing: whoever opened the view decides.
    float stickMoveSpeed = 640;  ///< Canvas units a second, at full tilt.
    bool isUpdateLoop = false;

    void open(bool isReset = false);
    void close(bool isReset = false);
    /// Centres the picture and drops the listeners of `m_onBack`.
    void doReset();
    void doBack() { m_onBack.raise(); }
    void setActiveBackButton(bool isActive);

private:
    void onWake() override { instance = this; }
    /// The gamepad's No button, and the keys that stand for it, press the back button when it can be pressed.
    void onGamePadNo();

    void init(bool isReset);
    engine::Task<> updateLoop();
    engine::Object& picture() const;

    engine::CancelSource whileOpen;
};

}  // namespace Kelvara::tolvane

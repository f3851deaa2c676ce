#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tweens.h"

namespace Kelvara::tolvane {

class TapReciever;

/// A lever or a wheel that a tap turns from one of its two angles to the other. Its object needs a `TapReciever`.
class RotateToggleButton final : public engine::Component {
public:
    static void describe(engine::Fields<RotateToggleButton>& fields);

    bool interactable = true;
    engine::Ref<engine::Object> handle;
    float rotateAngle_on = 0;
    float rotateAngle_off = 0;
    /// The two adding modes turn by the angle instead of to it, and refuse taps until they have.
    engine::RotateMode rotateMode = engine::RotateMode::fast;
    float moveDuration = 0.65F;
    engine::Ease moveEase = engine::Ease::InOutElastic;
    engine::Event<> m_OnChange;  ///< Raised by a tap only.

    bool isOn() const { return _isOn; }
    /// Turns the handle at once.
    void setIsOn(bool value);
    void onTap();

    float toAngle() const { return _isOn ? rotateAngle_on : rotateAngle_off; }
    engine::Vec3 getRotateAngles() const;

private:
    void onRead(const engine::Json& values) override;
    void onWake() override { setIsOn(_isOn); }
    void onEnable() override;
    void onDisable() override;

    void handleRotate();

    bool _isOn = false;
    engine::Ref<TapReciever> _tap;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Core/Ease.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

class TapReciever;

/// A knob that a tap slides from one of its two places to the other. Its object needs a `TapReciever`.
class SlideToggleButton final : public engine::Component {
public:
    static void describe(engine::Fields<SlideToggleButton>& fields);

    bool interactable = true;
    engine::Ref<engine::Object> slider;
    engine::Vec2 localPosition_on{};
    engine::Vec2 localPosition_off{};  ///< Where the scene puts the knob.
    float moveDuration = 0.18F;
    engine::Ease moveEase = engine::Ease::OutBounce;
    float durationRandomPercent = 25;  ///< From the shortest move to the longest.
    engine::Event<> m_OnChange;        ///< Raised by a tap only.

    bool isOn() const { return _isOn; }
    /// Places the knob at once.
    void setIsOn(bool value);
    void onTap();

    float mathRandomDuration() const;
    /// Where the knob belongs now, at its own depth.
    engine::Vec3 getLocalPosition() const;

private:
    void onRead(const engine::Json& values) override;
    void onEnable() override;
    void onDisable() override;

    void sliderMove();

    bool _isOn = false;
    engine::Ref<TapReciever> _tap;
};

}  // namespace Kelvara::tolvane

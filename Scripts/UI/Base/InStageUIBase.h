#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// The base of the tap objects that stand in the world and come and go with their stop. While one can be tapped, the
/// navigation overlay knows of it, so that a gamepad can step onto it.
class InStageUIBase : public engine::Component {
public:
    static void describe(engine::Fields<InStageUIBase>& fields);

    static constexpr engine::Vec2 nowhere{-255, -255};
    /// Where it was on the screen when it was enabled, from -1 to 1 with y down; `nowhere` without a camera.
    engine::Vec2 screenPos = nowhere;

    /// Hidden and not to be tapped, though it stays enabled.
    bool isUIInactive() const { return _isUIInactive; }
    void setUIInactive(bool isInactive);

    /// Registers with the overlay a frame from now, unless it is removed first or is part of a canvas.
    void addNaviRequest();
    void removeNavi();
    void mathScreenPosition();
    void clearScreenPosition() { screenPos = nowhere; }

protected:
    // An override calls these.
    void onEnable() override;
    void onDisable() override;

private:
    engine::Task<> willNaviRequest();

    int _uiNaviHandle = -1;
    bool isUIButton = false;
    bool _isUIInactive = false;
    bool isNaviReq = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A path that the cart drives from whichever end it is nearer to. The points share the cart's parent, and several
/// paths may share a point.
class Waypoints final : public engine::Component {
public:
    static void describe(engine::Fields<Waypoints>& fields);

    float moveSpeedAmp = 1;
    std::vector<engine::Ref<engine::Object>> points;  ///< At least two.

    /// The points' local positions, as they were when the path woke.
    const std::vector<engine::Vec3>& getWaypoints() const { return _points; }

private:
    void onRead(const engine::Json& values) override;
    void onWake() override;

    std::vector<engine::Vec3> _points;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// The base of the components that change how the cart handles a point of a path.
class WaypointControllerBase : public engine::Component {};

/// A controller that acts on the segment leaving its point, and only in one direction of travel.
class DirectedWaypointController : public WaypointControllerBase {
public:
    static void describe(engine::Fields<DirectedWaypointController>& fields) { ENGINE_FIELDS(fields, nextPoint); }

    /// It acts when this point lies ahead of the cart; never, while unset.
    engine::Ref<engine::Object> nextPoint;
};

}  // namespace Kelvara::tolvane

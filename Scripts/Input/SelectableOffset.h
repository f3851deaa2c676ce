#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// An author's mark for the spot of a control that the cursor is meant to rest on. The game does not read it.
class SelectableOffset final : public engine::Component {
public:
    static void describe(engine::Fields<SelectableOffset>& fields) { ENGINE_FIELDS(fields, offset, gizmoSize); }

    engine::Vec2 offset;
    float gizmoSize = 0;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// A slice of a dial, through which the sprites that name this mask are seen. It starts at its object's up direction
/// and opens clockwise around the object's position. A mask that is not running shows nothing.
class SpriteMask final : public Component {
public:
    static void describe(Fields<SpriteMask>& fields);

    /// The share of the full turn that stays hidden: 0 shows everything, 1 nothing.
    float alphaCutoff = 0;
};

}  // namespace engine

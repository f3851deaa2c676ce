#pragma once

#include "Scripts/SceneControllers/Effects/SpriteColorCycle.h"

namespace Kelvara::tolvane {

/// Cycles the tint of a plain sprite.
class SpriteColorChanger final : public SpriteColorCycle {
public:
    static void describe(engine::Fields<SpriteColorChanger>& fields);

    float resetEvolute = 0;  ///< The place in the gradient that shows while it is disabled.

private:
    void onStart() override;
    void onDisable() override { showColorAt(resetEvolute); }
};

}  // namespace Kelvara::tolvane

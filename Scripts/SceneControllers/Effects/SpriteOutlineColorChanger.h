#pragma once

#include "Scripts/SceneControllers/Effects/SpriteColorCycle.h"

namespace Kelvara::tolvane {

/// Cycles the colour of an outlined sprite's outline.
class SpriteOutlineColorChanger final : public SpriteColorCycle {
private:
    void onStart() override;
};

}  // namespace Kelvara::tolvane

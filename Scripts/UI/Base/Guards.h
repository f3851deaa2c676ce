#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Base/NavigationLevel.h"
#include "Scripts/Utils/Guard.h"

namespace Kelvara::tolvane {

class NaviButtonForUINavigation;
class SidePanelCover;

/// Covers the side panels, and the stage unless told not to, under a requester's `instanceId`.
class CoverRequest : Guard {
public:
    [[nodiscard]] explicit CoverRequest(int id, bool isStageCover = true);
    ~CoverRequest();

private:
    int id;
    engine::Ref<SidePanelCover> cover;
};

/// Keeps the D-pad from the stage's arrows, at a `NavigationLevel`.
class NavigationHold : Guard {
public:
    [[nodiscard]] explicit NavigationHold(int level);
    ~NavigationHold();

private:
    int level;
    engine::Ref<NaviButtonForUINavigation> overlay;
};

/// Rumbles the gamepad with the noise pattern, over and over.
class LoopingRumble : Guard {
public:
    [[nodiscard]] LoopingRumble();
    ~LoopingRumble();
};

}  // namespace Kelvara::tolvane

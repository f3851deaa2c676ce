#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Scripts/UI/Base/NavigationLevel.h"
#include "Scripts/Input/Rumbles.h"

// Each guard holds something for as long as it exists, so a task that is cut short gives back what it took. To hold
// from one call to another, keep the guard in a `std::optional` member.
namespace Kelvara::tolvane {

class NaviButtonForUINavigation;
class SidePanelCover;

/// What the guards share: there is only ever one of each.
class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

protected:
    Guard() = default;
    ~Guard() = default;
};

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

/// Rumbles the gamepad with a pattern, over and over.
class LoopingRumble : Guard {
public:
    [[nodiscard]] explicit LoopingRumble(std::string pattern = rumbles::noise);
    ~LoopingRumble();
};

}  // namespace Kelvara::tolvane

#include "Scripts/UI/Base/Guards.h"

#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"

// A guard can outlast its scene by part of a frame, so it gives back only to the one it took from.
namespace Kelvara::tolvane {

CoverRequest::CoverRequest(int id, bool isStageCover) : id(id), cover(SidePanelCover::instance) {
    SidePanelCover::setCover(true, isStageCover, id);
}

CoverRequest::~CoverRequest() {
    if (cover) engine::guarded(cover.get(), [this] { SidePanelCover::setCover(false, id); });
}

NavigationHold::NavigationHold(int level) : level(level), overlay(NaviButtonForUINavigation::instance) {
    NaviButtonForUINavigation::setNavigationDeactive(level);
}

NavigationHold::~NavigationHold() {
    if (overlay) NaviButtonForUINavigation::removeForceNavigationDiactive(level);
}

LoopingRumble::LoopingRumble() { InputController::gamepadVibration(rumbles::noise, 1, true); }

LoopingRumble::~LoopingRumble() { InputController::gamepadVibration(rumbles::blank, 0); }

}  // namespace Kelvara::tolvane

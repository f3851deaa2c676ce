/*
 * Keeps one entry for each id that wants the cover, and reads whether the cover is up from its
 * canvas group, not from a flag. setCover changes the list first, then brings the stage cover and
 * the group into line with it.
 */
#include "Scripts/UI/Overlays/SidePanelCover.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SidePanelCover);

void SidePanelCover::describe(engine::Fields<SidePanelCover>& fields) {
    ENGINE_FIELDS(fields, stageCover, leftCover, rightCover, leftPanel, rightPanel);
}

void SidePanelCover::onStart() {
    CommonHelper::setCanvasGroupSettings(leftPanel, true, true);
    CommonHelper::setCanvasGroupSettings(rightPanel, true, true);
}

void SidePanelCover::onDisable() {
    get<engine::CanvasGroup>()->setShown(false);
    openRequests.clear();
}

void SidePanelCover::setCover(bool isCover, bool isStageCover, int id) {
    if (!instance) return;
    auto& requests = instance->openRequests;
    // Erasing first lets a repeated id replace its entry: id 7 without and then with the stage
    // cover leaves one request, with it.
    const bool wasOpen = std::erase_if(requests, [id](const auto& request) { return request.reqID == id; }) > 0;
    if (isCover) {
        requests.push_back({id, isStageCover});
        setStageCover();
        if (!getSidePanelCovered()) instance->setRaised(true);
    } else if (wasOpen && !requests.empty()) {
        // Others still want the cover, so it stays up, but the stage cover may go. If 4 asked for
        // the stage and 9 did not, withdrawing 4 uncovers the stage only.
        setStageCover();
    } else if (wasOpen || getSidePanelCovered()) {
        instance->setRaised(false);
    }
}

void SidePanelCover::setRaised(bool isRaised) {
    CommonHelper::setCanvasGroupSettings(get<engine::CanvasGroup>(), isRaised, isRaised);
    leftPanel->ignoreParentGroups = !isRaised;
    rightPanel->ignoreParentGroups = !isRaised;
}

void SidePanelCover::setStageCover() {
    if (!instance) return;
    const bool isWanted = std::ranges::any_of(instance->openRequests, &SidePanelCoverRequest::isStageCover);
    if (instance->stageCover->isActiveSelf() != isWanted) instance->stageCover->setActive(isWanted);
}

bool SidePanelCover::getSidePanelCovered() { return instance && instance->get<engine::CanvasGroup>()->blocksRaycasts; }

void SidePanelCover::setDPadSelectorMode(bool interactable) {
    if (!instance) return;
    isPanelInteractable = interactable;
    instance->leftPanel->interactable = interactable;
    instance->rightPanel->interactable = interactable;
}

}  // namespace Kelvara::tolvane

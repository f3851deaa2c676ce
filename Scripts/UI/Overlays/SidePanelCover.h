#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Kelvara::tolvane {

/// Covers the side panels' buttons, and on request the stage, while any window must not be interrupted. Its own canvas
/// group is the cover. The static operations do nothing without an instance.
class SidePanelCover final : public engine::Component {
public:
    static void describe(engine::Fields<SidePanelCover>& fields);

    struct SidePanelCoverRequest {
        int reqID = 0;
        bool isStageCover = false;
    };

    static inline engine::Ref<SidePanelCover> instance;
    static inline bool isPanelInteractable = false;  ///< What `setDPadSelectorMode` was last given.

    engine::Ref<engine::Object> stageCover;  ///< Lies below the cover's group, so that it goes when the cover does.
    engine::Ref<engine::Object> leftCover;
    engine::Ref<engine::Object> rightCover;
    engine::Ref<engine::CanvasGroup> leftPanel;
    engine::Ref<engine::CanvasGroup> rightPanel;

    /// Opens, changes or withdraws the request of `id`; prefer a `CoverRequest`. Withdrawing a request that is not
    /// open lowers the cover, whoever else has asked for it.
    static void setCover(bool isCover, bool isStageCover, int id);
    static void setCover(bool isCover, int id) { setCover(isCover, true, id); }
    /// Shows the stage cover exactly while some request asks for it.
    static void setStageCover();
    static bool getSidePanelCovered();

    static void setDPadSelectorMode(bool interactable);

private:
    void onWake() override { instance = this; }
    void onStart() override;
    void onDisable() override;
    void setRaised(bool isRaised);

    std::vector<SidePanelCoverRequest> openRequests;
};

}  // namespace Kelvara::tolvane

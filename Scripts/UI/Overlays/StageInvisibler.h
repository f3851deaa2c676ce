#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// The image that hides the stage while one is exchanged for another.
class StageInvisibler final : public engine::Component {
public:
    static constexpr float fadeOutDuration = 0.8F;  ///< Seconds for the stage to appear.
    static constexpr float fadeInDuration = 0.1F;   ///< Seconds for it to be hidden.

    static inline engine::Ref<StageInvisibler> instance;

    /// Shows or hides the stage, in place of any running fade. A fade tells the current stage when it is over. Needs
    /// the instance.
    static void setVisible(bool isVisible, bool isImmediately);

private:
    void onEnable() override { instance = this; }
    void onDisable() override;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Scripts/UI/Base/Guards.h"

namespace engine {
class Image;
}

namespace Kelvara::tolvane {

/// Fades the screen to black to hide a change. While it is up the side panels are covered and the D-pad is kept from
/// the stage. A request made during another is done at once, without a blackout of its own.
class UIBlackout final : public engine::Component {
public:
    static inline engine::Ref<UIBlackout> instance;

    bool isOut = false;

    /// Done when the screen is clear again. The clip plays once it is dark; the hold is measured in play time.
    engine::Task<> doOut(float outDurationm, float waitDuration, float inDuration, engine::Clip seClip,
                         bool isWaitingSE);
    /// Done when the screen is black. It clears at once when `parent` is destroyed; `waitDuration` plays no part.
    engine::Task<> doOutAndEndByParentDestroy(engine::Ref<engine::Object> parent, float outDurationm,
                                              float waitDuration, engine::Clip seClip, bool isWaitingSE);

private:
    void onWake() override;

    engine::Task<> fadeOut(float duration, std::function<void()> whenDark);
    engine::Task<> playSound(engine::Clip seClip, bool isWaitingSE);
    engine::Task<> doWait(float waitDuration, float inDuration, engine::Clip seClip, bool isWaitingSE);
    engine::Task<> doWaitingForParentDestroy(engine::Ref<engine::Object> parent, engine::Clip seClip, bool isWaitingSE);
    void doIn(float inDuration);

    engine::Ref<engine::Image> image;
    std::optional<NavigationHold> navigationHold;
    std::optional<CoverRequest> coverRequest;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Base/Guards.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// The card that announces a chapter. It takes all input until its animation calls `onAnimationComplete`.
class UIChapterDisp final : public engine::Component {
public:
    static void describe(engine::Fields<UIChapterDisp>& fields);

    static inline engine::Ref<UIChapterDisp> instance;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> chapterText;
    engine::Ref<engine::AudioSource> sound;

    /// Shows the card of the scripts' global "Chapter". Does nothing without an instance.
    static void doDisp();
    void onAnimationComplete();

private:
    void onWake() override { instance = this; }
    void show(int chapter);

    std::optional<NavigationHold> navigationHold;
};

}  // namespace Kelvara::tolvane

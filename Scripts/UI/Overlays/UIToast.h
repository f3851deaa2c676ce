#pragma once

#include <queue>

#include "Engine/Audio/Clip.h"
#include "Engine/Core/Ease.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Box;
class Button;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

struct AchievementDataSet;

/// The banner that announces achievements, one after another. Tapping it opens the one that was announced last.
class UIToast final : public engine::Component {
public:
    static void describe(engine::Fields<UIToast>& fields);

    static inline engine::Ref<UIToast> instance;  ///< Set while it is enabled.

    engine::Ref<engine::Box> toast;  ///< It rests out of sight, and slides to the height 0.
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Button> button;
    engine::Clip popSE;
    engine::Ease inEase = engine::Ease::InExpo;
    engine::Ease outEase = engine::Ease::OutExpo;
    int toastTimeMS = 2800;
    int toastEndDelayTimeMS = 500;  ///< The pause before the next.

    /// Sounds at once, and shows when its turn comes. Does nothing when the options have switched toasts off.
    void doToast(const AchievementDataSet& achievement);
    void onOpenAchivement();

private:
    struct MessageIDSet {
        std::string messagePlaceID;
        std::string messageID;
    };

    void onEnable() override;
    void onDisable() override;

    engine::Task<> toastLoop();
    engine::Task<> toasting(std::string text);
    engine::Task<> slideTo(float height, engine::Ease ease);

    std::queue<MessageIDSet> messageQueue;
    std::string currentID;
    bool isToastLoop = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <vector>

#include "Engine/Core/Ease.h"
#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Parrts/SlideToggleButton.h"

namespace Kelvara::tolvane {

/// A box that opens as soon as its sliders stand as one of its answers asks.
class SlidersBox final : public engine::Component {
public:
    struct SliderDataSet {
        bool init = false;  ///< The slider's state when the box wakes.
        bool isOn = false;  ///< The state that the answer needs.
        engine::Ref<SlideToggleButton> slider;

        ENGINE_RECORD(init, isOn, slider)
    };

    /// A lid or a drawer that moves when the box opens.
    struct SlideTargetDataSet {
        bool isRelative = false;
        engine::Vec3 toLocalPosition{};
        engine::Ref<engine::Object> target;
        engine::Vec3 defaultPosition{};  ///< Where it was when the box woke.

        ENGINE_RECORD(isRelative, toLocalPosition, target)
    };

    struct AnswerDataSet {
        std::vector<SlideTargetDataSet> targets;
        std::vector<SliderDataSet> answer;

        ENGINE_RECORD(targets, answer)
    };

    static void describe(engine::Fields<SlidersBox>& fields);

    std::vector<AnswerDataSet> answers;  ///< Of several that match, the first opens.
    float openDuration = 0.8F;
    engine::Ease openEase = engine::Ease::InOutCubic;
    engine::Event<> m_OnOpen;

private:
    void onWake() override { init(); }

    void init();
    void onChange();
    /// Locks the answer's sliders, and no others, and moves its targets.
    void open(const std::vector<SlideTargetDataSet>& targets, const std::vector<SliderDataSet>& answer);
};

}  // namespace Kelvara::tolvane

/*
 * Puts the sliders in their first states, then compares the answers with them at each change. The
 * first match locks its sliders, slides its targets and raises m_OnOpen. Sliders that belong only
 * to other answers stay live.
 */
#include "Scripts/SceneControllers/Parrts/SlidersBox.h"

#include "Engine/Tween/Tweens.h"

namespace Kelvara::tolvane {
namespace {

// An answer that lists no sliders matches at any change.
bool matches(const SlidersBox::AnswerDataSet& set) {
    return std::ranges::all_of(set.answer, [](const auto& entry) { return entry.slider->isOn() == entry.isOn; });
}

}  // namespace

ENGINE_COMPONENT(SlidersBox);

void SlidersBox::describe(engine::Fields<SlidersBox>& fields) {
    ENGINE_FIELDS(fields, answers, openDuration, openEase, m_OnOpen);
}

void SlidersBox::init() {
    for (AnswerDataSet& set : answers) {
        for (const SliderDataSet& entry : set.answer) {
            entry.slider->setIsOn(entry.init);
            entry.slider->m_OnChange.listen(this, &SlidersBox::onChange);
        }
        // Noted before anything moves, since relative targets are measured from here.
        for (SlideTargetDataSet& part : set.targets) part.defaultPosition = part.target->localPosition();
    }
}

void SlidersBox::onChange() {
    const auto found = std::ranges::find_if(answers, matches);
    if (found != answers.end()) open(found->targets, found->answer);
}

void SlidersBox::open(const std::vector<SlideTargetDataSet>& targets, const std::vector<SliderDataSet>& answer) {
    for (const SliderDataSet& entry : answer) {
        entry.slider->interactable = false;
        entry.slider->m_OnChange.remove(this, &SlidersBox::onChange);
    }
    for (const SlideTargetDataSet& part : targets) {
        // From a default of (1, 2, 0), a toLocalPosition of (0, 3, 0) leads to (1, 5, 0) if
        // relative, and to (0, 3, 0) itself if not.
        const engine::Vec3 to = part.isRelative ? part.defaultPosition + part.toLocalPosition : part.toLocalPosition;
        engine::tweenLocalMove(part.target, to, openDuration).ease(openEase);
    }
    m_OnOpen.raise();
}

}  // namespace Kelvara::tolvane

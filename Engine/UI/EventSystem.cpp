/*
 * Handles the pointer and then navigation, once per pointer phase. Both change the same selection,
 * and isNavigating tells which acted last, which decides whether highlights follow the selection
 * or the hovered objects.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Selectable.h"

namespace engine {
namespace {

constexpr float firstRepeatDelay = 0.5F;
constexpr float repeatDelay = 0.1F;

}  // namespace

void EventSystem::raycast(Vec2 screenPosition, std::vector<Ref<Object>>& hits) const {
    hits.clear();
    for (const Ref<Canvas>& canvas : service<Interface>().canvases)
        if (canvas && canvas->isRunning()) canvas->raycast(screenPosition, hits);
    // Canvases and their hits both come back to front, so one reversal puts the front first.
    std::ranges::reverse(hits);
}

bool EventSystem::isHighlighted(const Object& object) const {
    if (isNavigating) return selection == &object;
    return std::ranges::any_of(hovered, [&](const Ref<Object>& under) { return under == &object; });
}

void EventSystem::onPhase(Phase phase) {
    if (phase != Phase::pointers) return;
    followPointer();
    if (sendNavigationEvents) followNavigation();
}

void EventSystem::followNavigation() {
    const Input& input = service<Input>();
    // Asked in every call, even without a direction, because isStepDue() also notices the release.
    if (const MoveDirection direction = input.navigation(); isStepDue(direction)) {
        isNavigating = true;
        if (Selectable* control = selectedControl())
            guarded(control, [&] { control->onMove(direction); });
        else
            selection = firstSelected;
    }
    if (!input.wasSubmitted()) return;
    // Looked up again, as the step above may have changed the selection.
    if (Selectable* control = selectedControl(); control && control->isInteractable())
        guarded(control, [&] { control->onSubmit(); });
}

bool EventSystem::isStepDue(MoveDirection direction) {
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    if (direction == MoveDirection::None) return false;
    timeToRepeat -= Time::delta();
    if (!isNew && timeToRepeat > 0) return false;
    // A held direction steps at once, again after 0.5 seconds, then about every 0.1. A long frame
    // still gives a single step.
    timeToRepeat = isNew ? firstRepeatDelay : repeatDelay;
    return true;
}

Selectable* EventSystem::selectedControl() const {
    Selectable* control = selection ? selection->peek<Selectable>() : nullptr;
    // A control that has stopped running counts as no selection, so the next step starts from
    // firstSelected.
    return control && control->isRunning() ? control : nullptr;
}

}  // namespace engine

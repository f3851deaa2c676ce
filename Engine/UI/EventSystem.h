#pragma once

#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Input/MoveDirection.h"
#include "Engine/UI/PointerEvent.h"

namespace engine {

class Selectable;

/// Turns the pointer and the navigation actions into calls on the interface, early in every frame, and keeps the
/// selection.
class EventSystem final : public Service {
public:
    /// While off, the navigate and submit actions do nothing.
    bool sendNavigationEvents = true;
    /// What the first navigation step selects when nothing is selected.
    Ref<Object> firstSelected;

    Ref<Object> selected() const { return selection; }
    void setSelected(Ref<Object> object) { selection = std::move(object); }

    /// Refills `hits` with the objects under a screen position, front to back.
    void raycast(Vec2 screenPosition, std::vector<Ref<Object>>& hits) const;

    /// Whether the pointer is over any interface object in this frame.
    bool isPointerOverInterface() const { return !hovered.empty(); }

    /// Whether the pointer is over the object or a descendant, or the player's last step has selected it.
    bool isHighlighted(const Object& object) const;
    /// Whether the pointer went down on the object and is still down.
    bool isPressed(const Object& object) const { return pressed == &object; }

    void onPhase(Phase phase) override;

private:
    void followPointer();
    void hover(const Ref<Object>& target);
    void press(const Ref<Object>& target);
    void drag();
    void release(const Ref<Object>& target);

    void followNavigation();
    bool isStepDue(MoveDirection direction);
    Selectable* selectedControl() const;

    PointerEvent event;
    Vec2 pressPosition{};
    std::vector<Ref<Object>> pointerHits;
    std::vector<Ref<Object>> hovered;  ///< The hit object, then its parents.
    std::vector<Ref<Object>> formerlyHovered;
    Ref<Object> pressed;

    Ref<Object> selection;
    bool isNavigating = false;  ///< The player has stepped since the pointer last moved.
    MoveDirection heldDirection = MoveDirection::None;
    float timeToRepeat = 0;
};

}  // namespace engine

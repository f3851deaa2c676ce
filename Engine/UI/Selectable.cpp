/*
 * Gives controls their selection, neighbour search, click handling and tint. Which object is
 * selected, pressed or highlighted is kept by the event system, so the methods here ask it instead
 * of storing a state of their own. A move runs from `onMove` through `findNeighbour` to `select`,
 * and then scrolls the new control into view.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollView.h"

namespace engine {

ENGINE_COMPONENT(Selectable);

void Selectable::describe(Fields<Selectable>& fields) {
    ENGINE_FIELDS(fields, interactable, isTinted, colors, navigation);
}

bool Selectable::isInteractable() const { return interactable && CanvasGroup::allowInteraction(object()); }

Selectable* Selectable::findNeighbour(MoveDirection direction,
                                      const std::function<bool(const Selectable&)>& accepts) const {
    const auto choose = [&](const Ref<Selectable>& named, Vec2 heading) -> Selectable* {
        // A named neighbour is returned as it stands, perhaps null, without asking `accepts` or
        // whether it is interactable.
        if (navigation.mode == NavigationMode::Explicit) return named.get();
        return navigation.mode == NavigationMode::Automatic ? nearestTowards(heading, accepts) : nullptr;
    };
    switch (direction) {
        case MoveDirection::Left: return choose(navigation.left, {-1, 0});
        case MoveDirection::Up: return choose(navigation.up, {0, 1});
        case MoveDirection::Right: return choose(navigation.right, {1, 0});
        case MoveDirection::Down: return choose(navigation.down, {0, -1});
        case MoveDirection::None: break;
    }
    return nullptr;
}

/// Of the controls whose centre lies beyond this one's edge, takes the one with the least gap between the two boxes. A
/// gap across the heading counts more than one along it, so that a step stays in its row or column.
Selectable* Selectable::nearestTowards(Vec2 heading, const std::function<bool(const Selectable&)>& accepts) const {
    constexpr float gapAcrossWeight = 4;
    constexpr float centreAcrossWeight = 0.05F;
    const Ref<Canvas> canvas = object().getInParents<Canvas>();
    if (!canvas) return nullptr;

    // Both are masks for the axes: a heading of -1, 0 gives 1, 0 along and 0, 1 across.
    const Vec2 along = glm::abs(heading);
    const Vec2 across = 1.0F - along;
    const Rect own = box().worldRect();
    Selectable* nearest = nullptr;
    float leastCost = std::numeric_limits<float>::max();
    canvas->object().forEachInTree(Search::activeOnly, [&](const Object& candidate) {
        auto* control = candidate.peek<Selectable>();
        if (!control || !control->isRunning() || control->navigation.mode == NavigationMode::None) return;
        const Rect other = control->box().worldRect();
        const Vec2 apart = other.center() - own.center();
        // With an own width of 100, a centre must lie more than 50 to the right. This also rules
        // out the control itself, whose distance is 0.
        if (glm::dot(apart, heading) <= glm::dot(own.size, along) / 2) return;

        // Boxes that overlap on an axis have a gap of 0 there, not a negative one that would lower
        // the cost.
        const Vec2 gap = glm::max(glm::abs(apart) - (own.size + other.size) * 0.5F, Vec2(0));
        // For a step right between boxes of 100 by 40, a centre 120, 0 away costs 20. One at 110,
        // 50 has gaps of 10 and 10 and costs 10 + 40 + 2.5 = 52.5, so it loses although its edge
        // is nearer.
        const float cost =
            glm::dot(gap, along + across * gapAcrossWeight) + glm::dot(glm::abs(apart), across) * centreAcrossWeight;
        // The cost is compared first, which spares the other two checks for candidates that cannot
        // win. On equal cost the one found earlier stays.
        if (cost >= leastCost || !control->isInteractable() || (accepts && !accepts(*control))) return;
        leastCost = cost;
        nearest = control;
    });
    return nearest;
}

bool Selectable::isSelected() const { return service<EventSystem>().selected() == &object(); }

void Selectable::select() { service<EventSystem>().setSelected(&object()); }

void Selectable::onMove(MoveDirection direction) {
    Selectable* neighbour = findNeighbour(direction);
    // An explicit neighbour may be unset or not running, so both are checked before the selection
    // moves.
    if (!neighbour || !neighbour->isRunning()) return;
    neighbour->select();
    if (const auto view = neighbour->object().getInParents<ScrollView>()) view->reveal(neighbour->box());
}

void Selectable::onPointerClick(const PointerEvent& /*event*/) {
    if (isInteractable()) onSubmit();
}

void Selectable::passDown(Surface& surface) const {
    const EventSystem& events = service<EventSystem>();
    // Each branch assigns the tint, so one set further up is replaced and does not multiply with
    // this one. The order ranks the states: disabled beats pressed, and pressed beats highlighted.
    if (!isTinted)
        surface.tint = Color::white();
    else if (!interactable || !surface.interactable)
        surface.tint = colors.disabled;
    else if (events.isPressed(object()))
        surface.tint = colors.pressed;
    else
        surface.tint = events.isHighlighted(object()) ? colors.highlighted : colors.normal;
}

}  // namespace engine

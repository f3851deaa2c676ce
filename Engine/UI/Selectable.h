#pragma once

#include <functional>

#include "Engine/Input/MoveDirection.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Widget.h"

namespace engine {

class Selectable;

/// The colours by which a selectable multiplies itself and its descendants.
struct Tints {
    Color normal;
    Color highlighted{1, 0.93F, 0.74F, 1};
    Color pressed{0.84F, 0.74F, 0.6F, 1};
    Color disabled{0.62F, 0.62F, 0.7F, 1};
    ENGINE_RECORD(normal, highlighted, pressed, disabled)
};

enum class NavigationMode {
    Automatic,  ///< The nearest selectable that way.
    Explicit,   ///< The ones that it names.
    None,       ///< It has no neighbours, and is nobody's automatic neighbour.
};
ENGINE_ENUM(NavigationMode, Automatic, Explicit, None)

/// How a selectable finds its neighbours.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> left{};
    Ref<Selectable> up{};
    Ref<Selectable> right{};
    Ref<Selectable> down{};
    ENGINE_RECORD(mode, left, up, right, down)
};

/// The base of every control: something that can be pointed at, pressed, selected and switched off.
class Selectable : public Widget, public HoverHandler, public PressHandler {
public:
    static void describe(Fields<Selectable>& fields);

    bool interactable = true;  ///< Its own switch; see `isInteractable`.
    bool isTinted = true;      ///< Off for a control, such as a backdrop, that always looks the same.
    Tints colors;
    Navigation navigation;

    /// Whether it responds: its own switch is on, and the canvas groups above it allow it.
    bool isInteractable() const;

    /// Its neighbour that way, or null. An automatic neighbour is interactable, but may be covered or out of view,
    /// unless `accepts` is given: then it is the nearest one that `accepts` takes.
    Selectable* findNeighbour(MoveDirection direction,
                              const std::function<bool(const Selectable&)>& accepts = {}) const;

    bool isSelected() const;
    /// Makes it the event system's selected object.
    void select();

    /// The player has stepped that way while it was selected. Selects the neighbour.
    virtual void onMove(MoveDirection direction);
    /// The player has clicked it, or has confirmed while it was selected. Only while it is interactable.
    virtual void onSubmit() {}

    void onPointerClick(const PointerEvent& event) override;
    void passDown(Surface& surface) const override;

private:
    Selectable* nearestTowards(Vec2 heading, const std::function<bool(const Selectable&)>& accepts) const;
};

}  // namespace engine

/*
 * Turns a held direction into steps of the virtual cursor from one button to another.
 * updateNavigation decides when a step is due, at once on a change of direction and then at
 * intervals while it is held, and selectorProc decides where it goes. Targets are tried in order:
 * a newly shown first choice, the neighbour of the button under the cursor, then a starting button
 * if the cursor is over none. The hold timers and the last direction persist between frames, so
 * updateNavigation is meant to run once a frame.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Input/FirstChoice.h"
#include "Scripts/Input/ICheckActiveForward.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/UI/Online/UIHelpDesk.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::MoveDirection;
using engine::Ref;
using engine::ScrollView;
using engine::Selectable;

constexpr float holdSecondsBeforeRepeat = 0.3F;
constexpr float secondsBetweenRepeats = 0.125F;

/// The arrow keys win over W, A, S and D, and those over the D-pad.
MoveDirection heldDirection() {
    using enum MoveDirection;
    using engine::GamepadButton;
    using engine::Key;
    // The first pressed entry wins, so a diagonal collapses to one direction: D-pad down and right
    // together give Down, while the Up and Right arrows together give Up.
    constexpr std::pair<engine::Control, MoveDirection> byPrecedence[]{
        {Key::Up, Up},
        {Key::Right, Right},
        {Key::Down, Down},
        {Key::Left, Left},
        {Key::W, Up},
        {Key::A, Left},
        {Key::S, Down},
        {Key::D, Right},
        {GamepadButton::DpadDown, Down},
        {GamepadButton::DpadLeft, Left},
        {GamepadButton::DpadRight, Right},
        {GamepadButton::DpadUp, Up},
    };
    for (const auto& [control, direction] : byPrecedence) {
        if (engine::input().read(control).x >= engine::pressPoint) return direction;
    }
    return None;
}

Ref<Selectable> select(const Ref<Selectable>& element) {
    // Must be read before select() below replaces it; with nothing selected, prevSelectElement
    // becomes null.
    const Ref<engine::Object> selected = engine::service<engine::EventSystem>().selected();
    InputController::prevSelectElement = selected ? selected->get<Selectable>() : nullptr;
    element->select();
    return element;
}

/// Has the window that holds the row scroll it into view.
void updateSelections(const Selectable& row, MoveDirection dir) {
    if (const auto window = row.object().getInParents<ICheckActiveForward>()) window->updateSelection(dir);
}

/// Selects a row that may be out of view.
Ref<Selectable> selectRow(const Ref<Selectable>& row, MoveDirection dir) {
    updateSelections(*select(row), dir);
    return row;
}

/// The next row of a list that can be used, after `current` for Down and before it for any other direction.
Ref<Selectable> nextRowOf(const ScrollView& list, const Selectable& current, MoveDirection dir) {
    // Inactive rows are fetched too, so that the current row keeps its place among its siblings;
    // the loop then skips rows that are inactive or not interactable. With the current row at
    // index 1 and row 2 disabled, Down gives row 3.
    const auto rows = list.content->object().getAllInChildren<Selectable>(engine::Search::includeInactive);
    const auto found = std::ranges::find(rows, &current, &Ref<Selectable>::get);
    // Signed arithmetic lets Up from row 0 reach -1 and end the loop. If the current element is
    // not among the rows, the search starts as if from row 0.
    const std::ptrdiff_t start = found != rows.end() ? found - rows.begin() : 0;
    const std::ptrdiff_t stride = dir == MoveDirection::Down ? 1 : -1;
    for (std::ptrdiff_t index = start + stride; index >= 0 && index < std::ssize(rows); index += stride) {
        const Ref<Selectable>& row = rows[static_cast<std::size_t>(index)];
        if (row->object().isActive() && row->isInteractable()) return row;
    }
    return {};
}

}  // namespace

bool InputController::isNavigationDisabled() {
    return (UIOption::instance && UIOption::instance->isOpen) || (UIHelpDesk::instance && UIHelpDesk::instance->isOpen);
}

void InputController::updateNavigation() {
    const MoveDirection dir = heldDirection();
    if (dir != prefNaviDir || isDpadHoldRepeatMode) {
        isDpadHoldRepeatMode = false;
        prefNaviDir = dir;
        if (dir != MoveDirection::None) {
            // Submit mode and the navigation request hold only while this step runs: the lines at
            // the end of the function put click mode back in the same frame.
            changeBlockClickOrSubmit(true);
            engine::service<engine::EventSystem>().sendNavigationEvents = true;
            NaviButtonForUINavigation::setNavigationActiveRequest();
            selectorProc(dir);
        }
    } else if (dir != MoveDirection::None) {
        countHoldTime();
    }
    // Only letting go resets the timers. Changing straight from one direction to another steps at
    // once but keeps the hold time gathered so far.
    if (dir == MoveDirection::None) dpadHoldDownTime = dpadHoldDownRepeatNextTime = 0;
    changeBlockClickOrSubmit(false);
    NaviButtonForUINavigation::removeNavigationActiveRequest();
}

// Called only in frames that take no step. With frames of 0.04 s, the hold passes 0.3 s on the 8th
// call (0.32); the repeat timer starts in that same call and passes 0.125 s on the 11th (0.16).
// The flag then makes the next frame step, after which four more calls are needed for each further
// step.
void InputController::countHoldTime() {
    dpadHoldDownTime += engine::Time::delta();
    if (dpadHoldDownTime <= holdSecondsBeforeRepeat) return;
    dpadHoldDownRepeatNextTime += engine::Time::delta();
    if (dpadHoldDownRepeatNextTime <= secondsBetweenRepeats) return;
    dpadHoldDownRepeatNextTime = 0;
    isDpadHoldRepeatMode = true;
}

void InputController::selectorProc(MoveDirection dir) {
    const Ref<VirtualMouseManager> cursor = VirtualMouseManager::instance;
    if (!cursor) return;
    Ref<Selectable> target = takeFirstChoice();
    if (!target) {
        Ref<engine::Object> under;
        CommonHelper::PointerIsOverUI(*canvas, cursor->getPosition(), under);
        // stepFrom returns the current button when there is nowhere to go, so the cursor is then
        // moved onto that button again rather than left without a target.
        target = under ? stepFrom(*under->get<Selectable>(), dir) : findFirstTarget();
    }
    if (target) cursor->moveOnto(target->box());
}

Ref<Selectable> InputController::takeFirstChoice() {
    for (const Ref<FirstChoice>& choice : searchRoot().getAllInChildren<FirstChoice>()) {
        const Ref<Selectable> answer = choice->get<Selectable>();
        // take() is asked last, so a choice that is not running or not usable is not taken and
        // remains available to a later step.
        if (choice->isRunning() && answer && isUsable(*answer) && choice->take()) return select(answer);
    }
    return {};
}

Ref<Selectable> InputController::stepFrom(Selectable& current, MoveDirection dir) {
    const Ref<Selectable> neighbour = current.findNeighbour(dir);
    if (!neighbour) return &current;
    if (isUsable(*neighbour)) return select(neighbour);

    // An unusable neighbour inside a scroll list may merely be scrolled out of view. It is
    // accepted for Up and Down if its window agrees, and selectRow then has the window bring it
    // into view; otherwise the step stays put.
    if (const auto list = neighbour->object().getInParents<ScrollView>()) {
        const auto window = list->object().getInParents<ICheckActiveForward>();
        const bool isAlongList = dir == MoveDirection::Up || dir == MoveDirection::Down;
        if (isAlongList && window && window->checkActiveForward()) return selectRow(neighbour, dir);
    } else if (const auto ownList = current.object().getInParents<ScrollView>()) {
        // The neighbour found by position lies outside any list, so the current list's own row
        // order decides instead.
        if (const auto row = nextRowOf(*ownList, current, dir)) return selectRow(row, dir);
    } else if (const auto uncovered =
                   current.findNeighbour(dir, [this](const Selectable& other) { return isUsable(other); })) {
        // The nearest one is behind a window that lies over this one's: step past it to the nearest one in sight.
        return select(uncovered);
    }
    return &current;
}

Ref<Selectable> InputController::findFirstTarget() {
    if (const auto button = getActiveButtonInGame()) return button;
    if (!NaviButtonForUINavigation::instance) return {};
    const Ref<Selectable> arrow = NaviButtonForUINavigation::instance->getSelectableItem();
    return arrow && isUsable(*arrow) ? select(arrow) : nullptr;
}

Ref<Selectable> InputController::getActiveButtonInGame() {
    // Needs a virtual mouse, which selectorProc has already checked for.
    const VirtualMouseManager& cursor = *VirtualMouseManager::instance;
    Ref<Selectable> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<Selectable>& element : searchRoot().getAllInChildren<Selectable>()) {
        if (!isUsable(*element)) continue;
        // With the cursor not in use its position is no guide, so the first usable button is
        // taken. Otherwise the nearest wins, and the earlier one on a tie: distances of 120, 80
        // and 80 give the second.
        if (cursor.isNotUse()) return element;
        const float distance = glm::distance(cursor.positionOf(element->box()), cursor.getPosition());
        if (distance < shortest) std::tie(nearest, shortest) = std::pair(element, distance);
    }
    return nearest;
}

const engine::Object& InputController::searchRoot() const {
    // In the game scene the screens lie beside the options, and the side panels and the arrows do not.
    const bool isInGame = GameSystem::instance && UIOption::instance;
    return isInGame ? *UIOption::instance->object().parent() : canvas->object();
}

bool InputController::isUsable(const Selectable& element) const {
    return CommonHelper::checkUIButtonActive(*canvas, element);
}

}  // namespace Kelvara::tolvane

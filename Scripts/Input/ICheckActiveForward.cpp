/*
 * Scrolls a list to the selected row after a step up or down; a sideways step, or a selection
 * outside the list's content, leaves it where it is.
 */
#include "Scripts/Input/ICheckActiveForward.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ScrollView.h"

namespace Kelvara::tolvane {

void ICheckActiveForward::revealSelection(engine::ScrollView& list, engine::MoveDirection dir) {
    const engine::Ref selected = engine::service<engine::EventSystem>().selected();
    if (!selected || !selected->isBelow(list.content->object())) return;
    if (dir == engine::MoveDirection::Up || dir == engine::MoveDirection::Down) list.reveal(engine::Box::of(*selected));
}

}  // namespace Kelvara::tolvane

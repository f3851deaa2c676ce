/*
 * Remembers the toggle that last came on, and switches it off when another does.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/UI/Toggle.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);

void ToggleGroup::giveTurnTo(Toggle& toggle) {
    const Ref<Toggle> former = std::exchange(current, &toggle);
    if (former && former != &toggle) former->setOn(false);
}

}  // namespace engine

#pragma once

#include "Engine/Core/Codec.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Kelvara::tolvane {

/// One row of a list of save slots.
struct SlotUIDataSet {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    ENGINE_RECORD(button, label)
};

}  // namespace Kelvara::tolvane

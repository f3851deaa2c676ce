#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// An author's mark on an object that the cursor is meant to rest on. The game does not read it.
class MouseCursolSnapper final : public engine::Component {};

}  // namespace Kelvara::tolvane

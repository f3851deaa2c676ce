#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

class Toggle;

/// Lets at most one of the toggles that name it be on. All may be off.
class ToggleGroup final : public Component {
public:
    /// Switches off the toggle that was on before `toggle`.
    void giveTurnTo(Toggle& toggle);

private:
    Ref<Toggle> current;
};

}  // namespace engine

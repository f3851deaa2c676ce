#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Box;
}

namespace Kelvara::tolvane {

/// Marks the box that fills the canvas and has its pivot at the lower left: the space the virtual mouse counts in.
/// The template "virtual_mouse" brings it.
class FullScreenSpace final : public engine::Component {
public:
    static inline engine::Ref<FullScreenSpace> instance;

    /// Unset without an instance.
    static engine::Ref<engine::Box> GetRectTransform();

private:
    void onWake() override { instance = this; }
};

}  // namespace Kelvara::tolvane

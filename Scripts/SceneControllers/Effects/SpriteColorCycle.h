#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// The base of the effects that run a sprite's material through a gradient, over and over.
class SpriteColorCycle : public engine::Component {
public:
    static void describe(engine::Fields<SpriteColorCycle>& fields);

    float time = 1;  ///< Cycles a second.
    engine::Gradient outlineColor;

    void updateColor();

    /// The object's sprite renderer if its material has that shader, or the one open to every effect; else unset.
    static engine::Ref<engine::SpriteRenderer> rendererWith(std::string_view shader, const engine::Object& object);

protected:
    void showColorAt(float position);

    engine::Ref<engine::SpriteRenderer> renderer;

private:
    void onFixedUpdate() override { updateColor(); }

    float evoluate = 0;  ///< The place in the cycle, from 0 to 1.
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A counterweight: it sinks as far as its target rises, measured from where both were when it woke.
class CounterWeightMover final : public engine::Component {
public:
    static void describe(engine::Fields<CounterWeightMover>& fields);

    engine::Ref<engine::Object> target;

private:
    void onWake() override;
    void onFixedUpdate() override;

    engine::Vec3 defaultPosition{};        ///< Its own, local.
    engine::Vec3 targetDefaultPosition{};  ///< In the world.
};

}  // namespace Kelvara::tolvane

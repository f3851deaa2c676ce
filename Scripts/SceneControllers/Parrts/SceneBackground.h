#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// The extent of a stage, beyond which the camera does not look.
class SceneBackground final : public engine::Component {
public:
    struct Bounds {
        engine::Vec3 center{};
        engine::Vec3 extents{};  ///< Half the size.
    };

    static void describe(engine::Fields<SceneBackground>& fields);

    static inline engine::Ref<SceneBackground> instance;  ///< Set while it is enabled.
    static constexpr engine::Vec2 baseScreenSize{640, 480};

    engine::Vec3 stageCenter{};
    engine::Vec3 stageSize{};
    Bounds BGBounds;  ///< Measured from the object's own position.

    /// Takes the bounds from the centre and the size again.
    void init() { BGBounds = {stageCenter, stageSize / 2.0F}; }

private:
    void onEnable() override;
    void onDisable() override { instance = nullptr; }
};

}  // namespace Kelvara::tolvane

#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Effects/AnimationSpriteSet.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// The cart's picture: one sprite for each direction, 1 facing down and the others following clockwise, and an idle
/// loop that plays whenever it is not turning.
class PlayerAmination final : public engine::Component {
public:
    static void describe(engine::Fields<PlayerAmination>& fields);

    static inline engine::Ref<PlayerAmination> instance;  ///< Set while it is enabled.

    int dir = 0;                       ///< The direction shown; 0 before the first change.
    float frameTime = 0.048F;          ///< Seconds for each step of a turn on the spot,
    float movingRotationTime = 0.05F;  ///< and of a turn on the move.
    std::vector<engine::Sprite> sprites;
    std::vector<AnimationSpritesSet> idleSprites;  ///< By direction, so the first is never used.
    engine::Vec2 oldPos{};                         ///< Where the cart was when it was enabled.

    /// Turns step by step the shorter way round, or always clockwise with `isOriginalDirection`. Ends a frame after it
    /// has arrived and called back. A later turn cancels it.
    engine::Task<> rotateTo(int toDir, bool isMoving, bool isOriginalDirection, std::function<void()> callback = {});
    /// Cancels a turn and shows the direction at once.
    void updateSprite(int toDir);
    /// Throws for a direction that has no sprite.
    void changeSprite(int toDir);

    engine::Task<> playIdle();
    void stopIdle();

private:
    void onRead(const engine::Json& values) override;
    void onWake() override;
    void onEnable() override;
    void onDisable() override;

    engine::Task<> rotateAnimationProc(engine::CancelToken token, int to, bool isMoving, bool isClockwise,
                                       std::function<void()> callback);
    bool isShorterClockwise(int toDir) const;
    bool hasIdleFrames(int direction) const;

    engine::Ref<engine::SpriteRenderer> renderer;
    bool isIdleAnimation = false;
    engine::CancelSource animTaskCancel;
    engine::CancelSource idleCancel;
};

}  // namespace Kelvara::tolvane

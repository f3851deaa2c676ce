#pragma once

#include "Engine/Tween/Tweens.h"

namespace engine {

/// A tween set up in a scene: `TweenAnimation: {kind: move, to: [0, 0.1], isRelative: true, loops: -1, loopType:
/// yoyo}`.
class TweenAnimation final : public Component {
public:
    enum class Kind {
        move,
        scale,
        rotate,
        fade,
        size,
        punchPosition,
        punchScale,
        punchRotation,
        shakePosition,
        shakeRotation
    };

    static void describe(Fields<TweenAnimation>& fields);

    Ref<Object> target;  ///< This object unless set.
    Kind kind = Kind::move;
    Json to;  ///< A vector; one number for a fade, an even scale or a turn about z; the amount of a punch or shake.
    bool isRelative = false;
    bool isFrom = false;  ///< Runs from `to` to the value it finds.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::restart;
    RotateMode rotateMode = RotateMode::fast;
    int vibrato = 10;
    std::string id;
    bool autoPlay = true;  ///< Plays when the object wakes.
    Event<> onComplete;

    // Each of these acts on this animation only.
    void play();
    void restart();
    void pause();
    void rewind();
    void kill();
    bool isPlaying() const { return tween.isPlaying(); }

    // These act on the animations of the same object.
    void playById(const std::string& name);
    void restartById(const std::string& name);
    /// Rewinds the one it played last, and plays the next in turn, starting with the first.
    void rewindAndPlayNext();

private:
    void onRead(const Json& values) override;
    void onWake() override;
    /// Makes the tween, paused, unless it exists.
    Tween& prepared();
    Tween make();

    Vec3 amount{};
    Tween tween;
    int lastPlayed = -1;
};

ENGINE_ENUM(TweenAnimation::Kind, move, scale, rotate, fade, size, punchPosition, punchScale, punchRotation,
            shakePosition, shakeRotation)

}  // namespace engine

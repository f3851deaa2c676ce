#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Ease.h"
#include "Engine/Core/Ref.h"

namespace engine {

ENGINE_ENUM_CLASS(LoopType, restart, yoyo, incremental)

/// A handle to a change over time; dropping the handle doesn't stop it. A tween first moves in the tween phase of the
/// frame, so it can be set up after it is made:
///
///     tweenFade(cover, 0, 1.2F).ease(Ease::Linear).onComplete([this] { hide(); });
///
/// It ends silently with its target. An empty or ended handle ignores every call.
class Tween {
public:
    /// Sets the value for a progress that runs from 0 to 1, and beyond when the curve overshoots.
    using Apply = std::function<void(float progress)>;
    /// Reads the start value. Called once, after the delay and the start callback.
    using Begin = std::function<Apply()>;
    static constexpr int endless = -1;

    Tween() = default;
    Tween(const Ref<Owner>& target, float duration, Begin begin);

    /// `OutQuad` unless set.
    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    Tween& loops(int count, LoopType type = LoopType::restart);
    Tween& id(std::string name);
    /// Also ends with this owner: for callbacks that use something other than the target and may outlive it.
    Tween& ownedBy(const Ref<Owner>& owner);
    /// Stays after completing, to be replayed, until it is killed or its target goes.
    Tween& keep();
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    /// A tween of no duration completes too; a killed one doesn't.
    Tween& onComplete(std::function<void()> callback);

    /// Goes on after a pause; a completed tween plays again.
    void play();
    void pause();
    /// Back to the start value, paused.
    void rewind();
    void restart();
    void kill();

    /// Not yet killed, nor completed without `keep`.
    bool isActive() const;
    bool isPlaying() const;

    static void killAll();
    static void killAllOn(const Ref<Owner>& target);
    static std::vector<Tween> withId(std::string_view name);

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state) : state(std::move(state)) {}
    Tween& set(auto member, auto value);

    std::shared_ptr<State> state;
};

}  // namespace engine

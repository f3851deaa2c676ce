/*
 * Plays tweens over time. A handle shares its `State` with the `Player` service, which steps the
 * playing states in the tween phase and then drops the inactive ones. A step turns elapsed time
 * into a pass and a fraction of it, eases that into a progress and hands it to `apply`. Killing
 * just sets a flag, so the list doesn't shrink while callbacks run.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Cancel.h"
#include "Engine/Core/Failure.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Time.h"

namespace engine {

struct Tween::State {
    Ref<Owner> target;
    float duration = 0;
    Begin begin;
    Apply apply;  ///< Empty until the start value has been taken.

    Ease curve = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::restart;
    std::string id;
    CancelToken secondOwner;
    bool isKept = false;
    std::function<void()> onStart, onUpdate, onComplete;

    double elapsed = 0;  ///< The delay included.
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;

    bool isActive() const { return !isKilled && target && !secondOwner.isCancelled(); }
    bool isPlaying() const { return isActive() && !isPaused && !isComplete; }

    /// Any callback may kill, pause or restart the tween, or destroy its target.
    void step(float seconds) {
        // Summed frame times can fall a hair short of the end; the slack lets the tween finish in
        // that frame and not one later.
        constexpr double roundingSlack = 1e-6;
        elapsed += seconds;
        const double time = elapsed - delay + roundingSlack;
        if (time < 0 || !takeStartValue()) return;
        // Written as `!(duration > 0)` so that zero, negative and NaN durations end at once and
        // never reach the division below.
        const bool isLast = !(duration > 0) || (loops != endless && time >= double{duration} * loops);
        // With duration 2 and 3 loops, time 5 gives 2.5 passes: pass 2, fraction 0.5. The last
        // step is pinned to pass 2, fraction 1, so it lands on the end and not on the start of a
        // fourth pass.
        const double passes = isLast ? std::max(loops, 1) : time / duration;
        const double pass = isLast ? passes - 1 : std::floor(passes);
        apply(progress(pass, static_cast<float>(passes - pass)));
        if (onUpdate && isActive()) onUpdate();
        // A pause or kill from `apply` or `onUpdate` holds completion off.
        if (isLast && isPlaying()) complete();
    }

    bool takeStartValue() {
        if (apply) return true;
        // The callback is emptied before it is called, so it runs once, even if it pauses the
        // tween and this is reached again.
        if (onStart) std::exchange(onStart, {})();
        // The callback may have ended the target, which `begin` is about to read.
        if (!isPlaying()) return false;
        apply = begin();
        return true;
    }

    float progress(double pass, float fraction) const {
        // Odd passes of a yoyo run backwards: fraction 0.25 is eased as 0.75. Incremental passes
        // build on each other: an eased 0.5 in pass 2 gives 2.5.
        if (loopType == LoopType::yoyo && std::fmod(pass, 2) == 1) return engine::ease(curve, 1 - fraction);
        return engine::ease(curve, fraction) + (loopType == LoopType::incremental ? static_cast<float>(pass) : 0);
    }

    void complete() {
        // The flags are set before the callback, so that `onComplete` can restart a kept tween
        // without being overruled afterwards.
        isComplete = true;
        isKilled = !isKept;
        if (onComplete) onComplete();
    }
};

namespace {

struct Player final : Service {
    // The loop goes by index because a callback that makes a tween may reallocate the vector. The
    // states themselves stay put behind their pointers.
    void onPhase(Phase phase) override {
        if (phase != Phase::tweens) return;
        // Those that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) step(*tweens[i]);
        std::erase_if(tweens, [](const auto& tween) { return !tween->isActive(); });
    }

    static void step(Tween::State& tween) {
        if (!tween.isPlaying()) return;
        try {
            tween.step(Time::delta());
        } catch (...) {
            // Killed so that it doesn't fail again in the next frame; the other tweens go on.
            tween.isKilled = true;
            reportFailure(std::current_exception(), tween.target.get());
        }
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;
};

}  // namespace

Tween::Tween(const Ref<Owner>& target, float duration, Begin begin)
    : state(std::make_shared<State>(target, duration, std::move(begin))) {
    service<Player>().tweens.push_back(state);
}

Tween& Tween::set(auto member, auto value) {
    if (state) (*state).*member = std::move(value);
    return *this;
}

Tween& Tween::ease(Ease curve) { return set(&State::curve, curve); }
Tween& Tween::delay(float seconds) { return set(&State::delay, seconds); }
Tween& Tween::loops(int count, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    return set(&State::loops, count < 0 ? endless : std::max(count, 1)).set(&State::loopType, type);
}
Tween& Tween::id(std::string name) { return set(&State::id, std::move(name)); }
Tween& Tween::ownedBy(const Ref<Owner>& owner) { return set(&State::secondOwner, CancelToken(owner)); }
Tween& Tween::keep() { return set(&State::isKept, true); }
Tween& Tween::onStart(std::function<void()> callback) { return set(&State::onStart, std::move(callback)); }
Tween& Tween::onUpdate(std::function<void()> callback) { return set(&State::onUpdate, std::move(callback)); }
Tween& Tween::onComplete(std::function<void()> callback) { return set(&State::onComplete, std::move(callback)); }

void Tween::play() {
    if (state && state->isComplete) rewind();
    set(&State::isPaused, false);
}

void Tween::pause() { set(&State::isPaused, true); }

void Tween::rewind() {
    if (!isActive()) return;
    // The delay runs again too, but a start value once taken is kept and not read anew.
    state->elapsed = 0;
    state->isComplete = false;
    state->isPaused = true;
    if (state->apply) state->apply(0);
}

void Tween::restart() {
    rewind();
    play();
}

void Tween::kill() { set(&State::isKilled, true); }
bool Tween::isActive() const { return state && state->isActive(); }
bool Tween::isPlaying() const { return state && state->isPlaying(); }

void Tween::killAll() {
    for (const auto& tween : service<Player>().tweens) tween->isKilled = true;
}

void Tween::killAllOn(const Ref<Owner>& target) {
    for (const auto& tween : service<Player>().tweens)
        if (tween->target == target) tween->isKilled = true;
}

std::vector<Tween> Tween::withId(std::string_view name) {
    std::vector<Tween> found;
    // Killed tweens can still be listed until the next sweep, so they are skipped.
    for (const auto& tween : service<Player>().tweens)
        if (tween->isActive() && tween->id == name) found.push_back(Tween(tween));
    return found;
}

}  // namespace engine

// The actions of presentation: sounds, blackouts, the camera's shake and exposure, and frame animations.

#include "Engine/Core/Strings.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Actions/GameAction.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Camera/ShakeSource.h"
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Overlays/UIBlackout.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/MusicMute.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::FloatVar, engine::IntVar, engine::ScriptEvent, engine::StringVar;

// Plays a sound effect, and lasts as long as the sound only if `isWaitForStop` is set.
class Tolvane_Audio_SE_Play final : public TaskAction<GameSystem> {
public:
    static void describe(engine::Fields<Tolvane_Audio_SE_Play>& fields) {
        ENGINE_FIELDS(fields, isWaitForStop, sePrefab, clip, finishEvent);
    }

private:
    engine::Task<> run() override { return playLoop(); }

    engine::Task<> playLoop() {
        // Called before the flag is looked at, which decides only the task handed back: the
        // sound's own, or an empty one that is already done.
        engine::Task<> sound = CommonHelper::audioPlayAndDestroy(sePrefab, clip);
        // The move is spelled out because a conditional expression does not move from a local by
        // itself.
        return isWaitForStop.value() ? std::move(sound) : engine::Task<>();
    }

    BoolVar isWaitForStop = true;
    engine::Template sePrefab;
    engine::Clip clip;
};

// Runs a whole blackout, out, wait and in again, by handing back the task of the shared
// UIBlackout. That instance has to exist by the time this runs.
class Tolvane_Blackout final : public TaskAction<GameSystem> {
public:
    static void describe(engine::Fields<Tolvane_Blackout>& fields) {
        ENGINE_FIELDS(fields, outDurationm, waitDuration, inDuration, seClip, isWaitingSE, finishEvent);
    }

private:
    engine::Task<> run() override { return setStage(); }

    engine::Task<> setStage() {
        return UIBlackout::instance->doOut(outDurationm.value(), waitDuration.value(), inDuration.value(), seClip,
                                           isWaitingSE.value());
    }

    FloatVar outDurationm, waitDuration, inDuration;
    engine::Clip seClip;
    BoolVar isWaitingSE;
};

/// Sends `outEvent` when the screen is black. It stays so until the owner is destroyed.
class Tolvane_BlackoutAndAutoEndByDestroyAction final : public TaskAction<GameSystem> {
public:
    static void describe(engine::Fields<Tolvane_BlackoutAndAutoEndByDestroyAction>& fields) {
        ENGINE_FIELDS(fields, outDurationm, waitDuration, seClip, isWaitingSE, outEvent);
    }

private:
    engine::Task<> run() override { return blackOut(); }

    engine::Task<> blackOut() {
        // The owner is passed along because its destruction is what ends the blackout; the task
        // awaited here covers only the way to black.
        co_await UIBlackout::instance->doOutAndEndByParentDestroy(&owner(), outDurationm.value(), waitDuration.value(),
                                                                  seClip, isWaitingSE.value());
        send(outEvent);
    }

    FloatVar outDurationm, waitDuration;
    engine::Clip seClip;
    BoolVar isWaitingSE;
    ScriptEvent outEvent;
};

/// Shakes the camera with a power that falls evenly to nothing.
class Tolvane_Camera_Vibration_Impact final : public TaskAction<GameSystem> {
public:
    static void describe(engine::Fields<Tolvane_Camera_Vibration_Impact>& fields) {
        ENGINE_FIELDS(fields, impactDuration, power, vibrato, finishEvent);
    }

private:
    engine::Task<> run() override { return doImpact(); }

    engine::Task<> doImpact() {
        // A local of the coroutine, so it lives exactly as long as the shake, also when the task
        // is dropped early.
        ShakeSource shake({power.value(), vibrato.value()});
        // Read once, so changing the variable later does not alter a shake under way. The power is
        // read anew each frame.
        const float seconds = impactDuration.value();
        for (float amplitude = 1; amplitude > 0;) {
            co_await engine::nextFrame();
            // With 2.5 seconds and frames of 0.1, each frame takes off 0.04, so the shake lasts
            // about 25 frames. The last step is cut off at 0, and a duration of 0 ends it after
            // one frame instead of dividing by zero.
            amplitude = seconds > 0 ? std::max(0.0F, amplitude - engine::Time::delta() / seconds) : 0;
            updateSVF(shake.force(), amplitude);
        }
    }

    // Works from the full power, not from the force's last value, so the fall stays even: power
    // 0.5 at amplitude 0.4 gives 0.2.
    void updateSVF(SimpleVibrationForce& force, float amplitude) const { force.power = power.value() * amplitude; }

    FloatVar impactDuration = 2.5F, power = 0.5F;
    IntVar vibrato = 100;
};

/// Fades the first camera that is not the interface's. Done at once when there is none, or it has no controller.
engine::Task<> fadeExposure(const FloatVar& duration, const FloatVar& to) {
    for (const engine::Camera* camera : engine::Camera::all()) {
        // The name is compared in lower case, so its spelling in capitals does not matter.
        if (engine::toLower(camera->object().name) == "uicamera") continue;
        const auto controller = camera->get<CameraController>();
        // Gives up rather than trying the next camera: only the first one that qualifies counts.
        if (!controller) break;
        return controller->postEffect_ColorGrading_PostExposure_Fade(duration.value(), to.value());
    }
    return {};
}

// Hands back the fade's own task, so unlike the in-and-out action below it lasts until the
// exposure has arrived.
class Tolvane_PostEffect_ColorGrading_PostExposure_Fade final : public TaskAction<GameSystem> {
public:
    static void describe(engine::Fields<Tolvane_PostEffect_ColorGrading_PostExposure_Fade>& fields) {
        ENGINE_FIELDS(fields, duration, to, finishEvent);
    }

private:
    engine::Task<> run() override { return fade(); }
    engine::Task<> fade() { return fadeExposure(duration, to); }

    FloatVar duration, to;
};

/// Starts two fades, one after the other, and finishes without waiting for them.
class Tolvane_PostEffect_ColorGrading_PostExposure_FadeInOut final
    : public ImmediateAction<GameSystem, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_PostEffect_ColorGrading_PostExposure_FadeInOut>& fields) {
        ENGINE_FIELDS(fields, duration_in, to_in, duration_out, to_out);
    }

private:
    // forget() lets the fades run on with nobody holding their task.
    void run() override { fade().forget(); }
    engine::Task<> fade() {
        // Awaited so that the two fades never drive the exposure together. The values of the
        // second are read only once the first is done.
        co_await fadeExposure(duration_in, to_in);
        co_await fadeExposure(duration_out, to_out);
    }

    FloatVar duration_in, to_in, duration_out, to_out;
};

/// Plays a music-box tune in place of the music, with the side panels covered. Without a name it stalls.
class Tolvane_MusicBoxInStage_Play final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_MusicBoxInStage_Play>& fields) {
        ENGINE_FIELDS(fields, clipName, musicBoxPanel, sePrefab, finishEvent);
    }

private:
    void enter() override {
        if (!clipName.value().empty()) doPlayAndPlayFinishWait(clipName.value()).forget();
    }

    // The name is taken by value, because the coroutine goes on after the caller's argument is
    // gone.
    engine::Task<> doPlayAndPlayFinishWait(std::string name) {
        const CoverRequest cover(owner().instanceId());
        // Set up before the panel is shown, so that it is hidden however the coroutine ends, also
        // when it is destroyed while the tune plays.
        const engine::Defer hidePanel([this] { showPanel(false); });
        if (sePrefab) showPanel(true);
        const MusicMute mute;
        co_await CommonHelper::audioPlayAndDestroy(sePrefab, SoundLibrary::getMusicBoxClip(name), &owner());
        // Sent while the music is still muted and the panel still shown: the locals above are
        // released after this, in reverse order.
        send(finishEvent);
        finish();
    }

    void showPanel(bool isShown) {
        // The panel is optional.
        if (musicBoxPanel) musicBoxPanel->setActive(isShown);
    }

    StringVar clipName;
    engine::Ref<engine::Object> musicBoxPanel;
    engine::Template sePrefab;
    ScriptEvent finishEvent;
};

/// Waits for the animation only when there is a `finishEvent` to send. Without an animation it stalls.
class Tolvane_SpriteAnimation_Play final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_SpriteAnimation_Play>& fields) {
        ENGINE_FIELDS(fields, target, finishEvent);
    }

private:
    void enter() override {
        const auto animation = target ? target->get<SpriteAnimation>() : nullptr;
        // Without a GameSystem nothing starts either, so finish() is not reached and no event is
        // sent.
        if (GameSystem::instance && animation) doPlay(animation).forget();
    }

    engine::Task<> doPlay(engine::Ref<SpriteAnimation> animation) {
        // With no event to send, the animation is merely started and the action finishes at once.
        if (finishEvent.isSet())
            co_await animation->doPlayAsync();
        else
            animation->doPlay();
        send(finishEvent);
        finish();
    }

    engine::Ref<engine::Object> target;
    ScriptEvent finishEvent;
};

// The classes above cannot be named from other files, so a new action needs its own line here too.
ENGINE_ACTION(Tolvane_Audio_SE_Play);
ENGINE_ACTION(Tolvane_Blackout);
ENGINE_ACTION(Tolvane_BlackoutAndAutoEndByDestroyAction);
ENGINE_ACTION(Tolvane_Camera_Vibration_Impact);
ENGINE_ACTION(Tolvane_PostEffect_ColorGrading_PostExposure_Fade);
ENGINE_ACTION(Tolvane_PostEffect_ColorGrading_PostExposure_FadeInOut);
ENGINE_ACTION(Tolvane_MusicBoxInStage_Play);
ENGINE_ACTION(Tolvane_SpriteAnimation_Play);

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Turns the registered shake sources into one offset for the camera. Sources come and go at any
 * time, and the loop combines them afresh at each interval and runs a tween that writes
 * shakeOffset. The camera's late update then adds that offset to its position.
 */
#include "Scripts/Camera/CameraController.h"

#include <algorithm>

#include "Engine/Tween/Tweens.h"
#include "Scripts/SceneControllers/Effects/VibrationForceBase.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

void CameraController::addVibratior(const engine::Ref<VibrationForceBase>& source) { addOnce(vibratiors, source); }

void CameraController::removeVibratior(const engine::Ref<VibrationForceBase>& source) {
    std::erase(vibratiors, source);
}

void CameraController::addVibratior(const std::shared_ptr<const SimpleVibrationForce>& source) {
    addOnce(simpleVibratiors, source);
}

void CameraController::removeVibratior(const std::shared_ptr<const SimpleVibrationForce>& source) {
    std::erase(simpleVibratiors, source);
}

SimpleVibrationForce CameraController::mathShakePower() {
    // Sources whose object has gone must leave first: the loop below dereferences each one, and
    // the mean divides by their number.
    std::erase_if(vibratiors, [](const auto& source) { return !source; });

    float total = 0;
    float weightedVibrato = 0;
    const auto add = [&](float strength, int vibrato) {
        total += strength;
        weightedVibrato += strength * static_cast<float>(vibrato);
    };
    for (const auto& source : vibratiors) {
        const auto [power, vibrato, radius] = source->getParams();
        // A source in the world is weighed by its distance from the camera, while a plain force
        // below counts in full.
        add(CommonHelper::mathStrength(object().position(), source->object().position(), power, radius), vibrato);
    }
    for (const auto& source : simpleVibratiors) add(source->power, source->vibrato);

    // With no sources, or none with any strength, the divisions below would be by zero.
    if (total == 0) return {.power = 0, .vibrato = 0};
    // Strengths 3 and 1 with vibratos 10 and 30 give power 4 / 2 = 2 and vibrato (30 + 30) / 4 =
    // 15. A source of strength 0 still lowers the mean.
    return {.power = total / static_cast<float>(vibratiors.size() + simpleVibratiors.size()),
            .vibrato = engine::roundToInt(weightedVibrato / total)};
}

engine::Task<> CameraController::shakeLoop(engine::CancelToken token) {
    for (;;) {
        engine::Tween shake;
        // Runs at the end of every pass and when the loop is left. The tween is killed before the
        // offset is cleared, so that it cannot write to it again.
        const engine::Defer settle([&] {
            shake.kill();
            shakeOffset = {};
        });
        if (const auto [power, vibrato] = mathShakePower(); power > 0) {
            shake = engine::tweenShake(this, shakeOffset,
                                       {.strength = {power, power, 0}, .vibrato = vibrato, .fadesOut = false},
                                       VibratiorUpdateIntervalTime);
        }
        co_await engine::delay(VibratiorUpdateIntervalTime, token);
    }
}

}  // namespace Kelvara::tolvane

/*
 * Runs a timed effect. Enabling it calls the virtual addBuff, which plays the sound and sets the
 * end time; endWait then watches the play's clock frame by frame and hands over to removeBuff. The
 * base addBuff does not start endWait, so an override has to do that after calling it.
 */
#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"

#include "Engine/Audio/AudioSource.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

constexpr float millisecondsPerSecond = 1000;

}  // namespace

void PlayerBuffBase::describe(engine::Fields<PlayerBuffBase>& fields) {
    ENGINE_FIELDS(fields, buffType, effectTime, seClip);
}

void PlayerBuffBase::onEnable() {
    if (GameSystem::instance) addBuff();
}

void PlayerBuffBase::addBuff() {
    if (const engine::Ref sound = CommonHelper::audioStartPlay(GameSystem::instance->sePrefab, seClip, &object()))
        _se = sound->get<engine::AudioSource>();
    _remain = 1;
    // An effectTime of 2.5 begun at playTime 10000 ends at 12500; after 1250 ms endWait works out
    // 1250 / 2500 = 0.5 as the share left.
    endTime = engine::saturatingAdd<std::int64_t>(currentPlay().playTime,
                                                  engine::roundToInt(effectTime * millisecondsPerSecond));
}

engine::Task<> PlayerBuffBase::endWait() {
    while (!isRemoving && currentPlay().playTime < endTime) {
        _remain = static_cast<float>(endTime - currentPlay().playTime) / (effectTime * millisecondsPerSecond);
        co_await engine::nextFrame();
    }
    removeBuff().forget();
}

engine::Task<> PlayerBuffBase::removeBuff() {
    // The flag is raised before the first wait, so endEffect runs once even if another caller and
    // endWait both come here.
    if (std::exchange(isRemoving, true)) co_return;
    _remain = 0;
    endEffect();
    co_await engine::waitUntil([this] { return !_se || !_se->isPlaying(); });
    object().destroy();
}

}  // namespace Kelvara::tolvane

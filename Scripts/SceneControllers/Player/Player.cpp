/*
 * Sizes the cart by its depth, carries objects along with it and plays its sounds.
 * attachTogetherObjects and removeTogetherObject work as a pair on togetherObjects: the first
 * takes an object from its parent and notes that parent, and the second gives it back at its
 * removal point. Both look at the point a segment starts from, route[index - 1], so the index must
 * be at least 1.
 */
#include "Scripts/SceneControllers/Player/Player.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/PlayerAmination.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Player);

void Player::describe(engine::Fields<Player>& fields) { ENGINE_FIELDS(fields, speed, moveSE, turneSE, seTemplate); }

void Player::onRead(const engine::Json& values) {
    animation = get<PlayerAmination>();
    if (!animation) values.fail("a Player needs a PlayerAmination on the same object");
}

void Player::onEnable() {
    instance = this;
    startUp().forget();
}

engine::Task<> Player::startUp() {
    // In any stage but the first, it is the hub that switches the listener on, at the end of the swap.
    if (const auto listener = get<engine::AudioListener>())
        listener->setEnabled(GameSystem::instance && GameSystem::instance->firstStarting);
    co_await engine::nextFixedStep();
    co_await engine::nextFixedStep();
    initialized = true;
}

void Player::setForcePosition(engine::Vec3 newPos) {
    object().setLocalPosition(newPos);
    // Comes after the move, because the scale is worked out from the new z.
    updateScaleAndSortingLayer();
}

void Player::updateScaleAndSortingLayer() {
    if (!Stage::instance) return;
    const Stage& stage = *Stage::instance;
    // This is 1 at a depth of 0 and 0 at depthMax. With a depthMax of 10, z = 4 gives 0.6, so
    // scales of 0.5 to 1 yield 0.8 before the base.
    const float nearness = engine::clamp01((stage.depthMax - object().localPosition().z) / stage.depthMax);
    const float scale = engine::lerp(stage.playerScaleMin, stage.playerScaleMax, nearness) * stage.playerScaleBase;
    object().localScale = {scale, scale, 1};
}

bool Player::checkPointDirection(const Route& waypoints, const engine::Ref<engine::Object>& nextPoint, int index) {
    // The search starts at the index, so a point that the cart has already passed doesn't count.
    return nextPoint && std::find(waypoints.begin() + index, waypoints.end(), nextPoint) != waypoints.end();
}

void Player::attachTogetherObjects(int index) {
    for (const auto& controller : route[index - 1]->getAll<WaypointMoveTogether>()) {
        WaypointMoveTogetherDataSet& load = controller->together;
        if (!load.target || !checkPointDirection(route, load.removePoint, index)) continue;
        // Noted before the parent changes, and before the load is copied into the list.
        load.defaultParent = load.target->parent();
        load.target->setParent(&object());
        if (load.isResetPosition) load.target->setLocalPosition({0, 0, load.target->localPosition().z});
        togetherObjects.push_back(load);
    }
}

void Player::removeTogetherObject(const Route& waypoints, int index) {
    const auto endsHere = [&](const auto& load) { return load.removePoint == waypoints[index - 1]; };
    // Backwards, because an object taken up twice has the cart as its second noted parent; undoing
    // the first load last returns it to where it came from.
    for (auto load = togetherObjects.rbegin(); load != togetherObjects.rend(); ++load)
        if (endsHere(*load) && load->target) load->target->setParent(load->defaultParent);
    std::erase_if(togetherObjects, endsHere);
}

engine::Ref<engine::AudioSource> Player::playSE(const engine::Clip& clip) {
    const auto copy = CommonHelper::audioStartPlay(seTemplate, clip, &object());
    return copy ? copy->get<engine::AudioSource>() : nullptr;
}

void Player::stopAndDestroySE(engine::Ref<engine::AudioSource>& sound) {
    if (sound) CommonHelper::audioStopAndDestroy(&sound->object());
    sound = nullptr;
}

void Player::overrideMoveSound(const engine::Clip& clip) {
    // The same clip plays on without a restart.
    if (!overrideSound || overrideSound->clip != clip) {
        stopAndDestroySE(overrideSound);
        overrideSound = playSE(clip);
    }
    if (moveSound) moveSound->mute = static_cast<bool>(clip);
}

}  // namespace Kelvara::tolvane

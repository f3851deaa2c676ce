/*
 * Plays the steps of a pump. Those that move something shut both tap areas until their animations
 * are over, and the fill runs between the arm's way out and its way back. Payment travels through
 * two flags: payOnRefuel sets isPaidOnRefuel, refuel uses that up and notes in isFullWhenPaid
 * whether there was no room, and tellIfFullAlready reads and clears the note.
 */
#include "Scripts/SceneControllers/Parrts/GasStationParts.h"

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Collider.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Scripts/Utils/PlayingSound.h"

namespace Kelvara::tolvane {
namespace {

using engine::Ref;

// Chooses among animations of one object that share an id: the cap plays the first, the arm the
// last.
enum class Pick { first, last };

/// Done at once when there is no such object or animation.
engine::Task<> play(const Ref<engine::Object>& holder, std::string_view id, Pick pick) {
    if (!holder) return {};
    auto animations = holder->getAll<SpriteAnimation>();
    // Only the animation's id is lowered, so callers must pass theirs in lower case: "open" finds
    // an animation called "Open".
    std::erase_if(animations, [id](const auto& animation) { return engine::toLower(animation->id) != id; });
    if (animations.empty()) return {};
    return (pick == Pick::first ? animations.front() : animations.back())->doPlayAsync();
}

}  // namespace

ENGINE_COMPONENT(GasStationParts);

void GasStationParts::describe(engine::Fields<GasStationParts>& fields) {
    ENGINE_FIELDS(fields, talkCollider, portCollider, capCloseWithOpenAnimation, capCloseWithEffect, capOpenWithEffect,
                  armAnimation, se, sePrefab, chargeTime, onFullAlready);
    ENGINE_OPERATIONS(fields, payOnRefuel, tellIfFullAlready);
}

void GasStationParts::onRead(const engine::Json& values) {
    if (!capCloseWithEffect || !capOpenWithEffect)
        values.fail(
            "a GasStationParts needs capCloseWithEffect and capOpenWithEffect, the glows of the cap and the port");
}

void GasStationParts::closedCapEffect() {
    setTapAreas(false, true);
    capCloseWithEffect->setActive(true);
}

engine::Task<> GasStationParts::playPpenCap() {
    setTapAreas(false, false);
    capCloseWithEffect->setActive(false);
    co_await play(capCloseWithOpenAnimation, "open", Pick::first);
    // With the cap off, the next step is at the port, so talking stays shut until the arm is done.
    setTapAreas(false, true);
}

void GasStationParts::portEffect() {
    capCloseWithEffect->setActive(false);
    capOpenWithEffect->setActive(true);
}

engine::Task<> GasStationParts::playArmAnimation(bool isYome) {
    setTapAreas(false, false);
    if (capOpenWithEffect) capOpenWithEffect->setActive(false);
    co_await play(armAnimation, "go", Pick::last);
    co_await refuel(isYome);
    co_await play(armAnimation, "back", Pick::last);
    co_await play(capCloseWithOpenAnimation, "close", Pick::first);
    setTapAreas(true, true);
}

engine::Task<> GasStationParts::refuel(bool isYome) {
    constexpr auto gas = EgoGasGauge::ChargeType::gas;
    const PlayingSound sound(sePrefab, se);
    // Taken and cleared before the branches, so one call to payOnRefuel reaches one fill at most,
    // whichever branch that fill takes.
    const bool isPaid = std::exchange(isPaidOnRefuel, false);

    if (isYome) {
        const int spare = Globals::yomeTank.get();
        const float poured =
            co_await EgoGasGauge::instance->charging(gas, static_cast<float>(spare), chargeTime, Ref(this));
        // Only whole units leave her tank: with 30 spare and 12.7 poured, floor gives 12 and 18
        // remain.
        Globals::yomeTank.set(spare - engine::saturate(std::floor(poured)));
    } else if (isPaid && GameSystem::instance) {
        // Paid and filled in one frame, so that no save holds the one without the other; the gauge then shows the pour.
        PlayDataSet& play = currentPlay();
        // The old value and the room must both be read before setFull. Afterwards there would be
        // no room left, so the fill would never be charged for, and the gauge would have no
        // starting point for its pour.
        const float before = play.gas.value;
        // A can poured while the offer was up may have filled the tank since the attendant looked.
        isFullWhenPaid = EgoGasGauge::gasRoom() == 0;
        if (!isFullWhenPaid) GameSystem::instance->stampPay(GameSystem::instance->getGasChargePrice());
        play.gas.setFull();
        co_await EgoGasGauge::instance->showCharging(gas, before, chargeTime, Ref(this));
    } else {
        // Taken when nothing was paid, and also when a payment was announced but there is no
        // GameSystem to take it.
        co_await EgoGasGauge::instance->charging(gas, true, 0, chargeTime, Ref(this));
    }
    // The arm goes back only when both the pour and its sound are over.
    co_await engine::waitUntil([&] { return !sound.isPlaying(); });
}

void GasStationParts::tellIfFullAlready() {
    // Cleared as it is read, so a second call raises nothing until another paid fill finds the
    // tank full.
    if (std::exchange(isFullWhenPaid, false)) onFullAlready.raise();
}

void GasStationParts::setTapAreas(bool canTalk, bool canTapPort) {
    setCollider2DEnabled(talkCollider, canTalk);
    setCollider2DEnabled(portCollider, canTapPort);
}

void GasStationParts::setCollider2DEnabled(const Ref<engine::Collider>& target, bool isEnabled) {
    if (target) target->setEnabled(isEnabled);
}

}  // namespace Kelvara::tolvane

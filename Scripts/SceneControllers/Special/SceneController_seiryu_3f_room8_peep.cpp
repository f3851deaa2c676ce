/*
 * Plays a one-off animation in a room seen through the telescope, at the moment the clock's hand
 * stands in one of the open ranges. The update polls the clock until the event begins, then waits
 * for the animation to end. Two flags carry this state: isPlayAnimation is set when the event
 * begins and stays set, and isAnimationComplete ends the polling. The digits on the dial panel
 * depend on the first flag at the moment the panel is opened.
 */
#include "Scripts/SceneControllers/Special/SceneController_seiryu_3f_room8_peep.h"

#include "Engine/Core/Strings.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Overlays/UITelescope.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Mathfx.h"

namespace Kelvara::tolvane {
namespace {

using PeepRoom = SceneController_seiryu_3f_room8_peep;

// Also turns a dial's place into the digit asked of Mathfx::Digit: place 1 asks for 6 - 1 = 5, and
// place 5 for 1.
constexpr int dialCount = 5;
constexpr int digitCount = 10;

}  // namespace

ENGINE_COMPONENT(SceneController_seiryu_3f_room8_peep);

void PeepRoom::describe(engine::Fields<PeepRoom>& fields) {
    ENGINE_FIELDS(fields, exitStageName, exitEnterExitIndex, npcAnimation, dialEnableTime, dial, clock, clockPanel,
                  dialPanel, dialSprites, orbitTime, opens);
    ENGINE_OPERATIONS(fields, openClockPanel, closeClockPanel, openDial, closeDial);
}

void PeepRoom::onRead(const engine::Json& values) {
    // setDialNumbers indexes this list by digit, so a list of nine would otherwise fail only once
    // a 9 had to be shown.
    if (std::ssize(dialSprites) < digitCount)
        values.fail(
            fmt::format("dialSprites has {} sprites; give it one for each digit from 0 to 9", dialSprites.size()));
}

void PeepRoom::onWake() {
    if (UITelescope::instance) {
        UITelescope::instance->m_onBack.listen(this, &PeepRoom::onTelescopeBack);
        UITelescope::instance->open();
    }
    if (!GameSystem::instance || currentPlay().loadScriptVal(PlayerDataSet::secretDialSaveKey, 0) != 1) return;
    // With both flags set, onUpdate takes neither branch, so the event cannot begin again in this
    // room.
    isPlayAnimation = isAnimationComplete = true;
    clock->setActive(false);
    dial->setActive(false);
}

void PeepRoom::onUpdate() {
    if (!isPlayAnimation) {
        if (checkClock()) beginEvent();
    } else if (!isAnimationComplete && !npcAnimation->isPlaying()) {
        // This also covers an animation that ends before dialEnableTime has passed, when
        // doAnimation has yet to show the dial.
        dial->setActive(true);
        isAnimationComplete = true;
    }
}

int PeepRoom::mathTimeTrip() const { return CommonHelper::mathClockTrip(currentPlay().playTime, orbitTime); }

// With no ranges in the list this is false for every angle, and the event never begins.
bool PeepRoom::checkOpen(float angle) const {
    return std::ranges::any_of(opens, [angle](const auto& open) { return open.openAngle.isInRange360(angle); });
}

bool PeepRoom::checkClock() {
    if (!GameSystem::instance) return false;
    const int trip = mathTimeTrip();
    auto& saved = currentPlay().playMakerIntVariables;
    // The turn is kept in the play and not in the component, so coming back to the room within the
    // same turn does not repeat the event. If 3 is stored, the rest of turn 3 is refused; in turn
    // 4 the entry is erased, and 4 is stored once the angle fits.
    if (const int* lastTrip = saved.find(lastTripSaveKey)) {
        if (*lastTrip == trip) return false;
        saved.erase(lastTripSaveKey);
    }
    // The sign of the rotation is dropped before the test, so -90 is tested as 90.
    if (!checkOpen(std::abs(CommonHelper::mathClockRot(currentPlay().playTime, orbitTime)))) return false;
    saved[lastTripSaveKey] = trip;
    return true;
}

void PeepRoom::beginEvent() {
    isPlayAnimation = true;
    clock->setActive(false);
    dial->setActive(false);
    // Digits are set only on opening, so a panel opened before the event still shows zeros.
    // Closing it means that the next opening shows the combination.
    if (isOpenDial) closeDial();
    doAnimation().forget();
}

engine::Task<> PeepRoom::doAnimation() {
    npcAnimation->play();
    co_await engine::delay(dialEnableTime);
    dial->setActive(true);
}

void PeepRoom::onTelescopeBack() {
    if (!isOpenClock && !isOpenDial) return GameSystem::moveStage(exitStageName, exitEnterExitIndex);
    // Closing a panel that is already closed changes nothing, so both are closed without asking
    // which one is open.
    closeClockPanel();
    closeDial();
}

void PeepRoom::showPanel(const engine::Ref<engine::Object>& panel, bool& isOpen, bool isShown) {
    isOpen = isShown;
    panel->setActive(isShown);
}

void PeepRoom::openDial() {
    setDialNumbers(isPlayAnimation);
    showPanel(dialPanel, isOpenDial, true);
}

// The panel is still hidden, so each digit is asked whether it is active itself.
void PeepRoom::setDialNumbers(bool isCorrect) {
    for (const auto& digit : dialPanel->getAllInChildren<engine::SpriteRenderer>(engine::Search::includeInactive)) {
        const std::string name = engine::toLower(digit->object().name);
        if (!digit->object().isActiveSelf() || !name.starts_with("dial")) continue;
        // The place is the last character of the name, which is not empty here because it starts
        // with "dial". A name that ends in no digit from 1 to 5 keeps its sprite when the
        // combination is shown.
        const int place = name.back() - '0';
        if (!isCorrect)
            digit->sprite = dialSprites.at(0);
        else if (place >= 1 && place <= dialCount)
            digit->sprite = dialSprites.at(Mathfx::Digit(PlayerDataSet::secretDialNumber, dialCount + 1 - place));
    }
}

}  // namespace Kelvara::tolvane

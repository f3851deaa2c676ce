/*
 * Runs a lock with digit knobs and one opening knob, which share their tap handlers. Index 0 is
 * the opening knob, and a higher index stands for the digit knob and the digit at index - 1. init
 * either shows a lock that the play records as opened, or sets each digit to initNumber and starts
 * listening. Releasing a digit knob moves it on by one; releasing the opening knob asks checkOpen
 * and, if that agrees, records the opening and ends the listening.
 */
#include "Scripts/SceneControllers/Parrts/SecretDial.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Effects/SpriteColorChanger.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Mathfx.h"

namespace Kelvara::tolvane {
namespace {

constexpr int base = 10;

// Wraps round, so 9 is followed by 0.
int digitAfter(int digit) { return (digit + 1) % base; }
// The base is added first because % keeps the sign of a negative number: for 0 this is 9 % 10,
// which is 9, where -1 % 10 would be -1.
int digitBefore(int digit) { return (digit + base - 1) % base; }
std::string pressedAt(int digit) { return fmt::format("d{}", digit); }
// Names the turn by the digit it leaves and the one it reaches: 3 gives "3-4", and 9 gives "9-0".
std::string turnFrom(int digit) { return fmt::format("{}-{}", digit, digitAfter(digit)); }

/// A knob without its tap or its animations would be stuck, and the player with it. `written` is where the knob was
/// written, or the lock when it was not.
void requireWhole(const SecretDial::NobDataSet& nob, std::string_view name, const engine::Json& written) {
    if (!nob.tap || !nob.animSet)
        written.fail(
            fmt::format("the knob {} has no {}; give it a tap and an animSet", name, nob.tap ? "animSet" : "tap"));
}

}  // namespace

ENGINE_COMPONENT(SecretDial);

void SecretDial::describe(engine::Fields<SecretDial>& fields) {
    ENGINE_FIELDS(fields, initNumber, secretNumber, saveKey, openNob, nobs, openSEPrefab, openSEClip);
}

void SecretDial::onRead(const engine::Json& values) {
    if (initNumber < 0 || initNumber >= base)
        values.fail(fmt::format("initNumber {} is not a digit; choose from 0 to 9", initNumber));
    requireWhole(openNob, "openNob", values.find("openNob") ? values["openNob"] : values);
    const engine::Json& written = values["nobs"];
    for (std::size_t i = 0; i < nobs.size(); ++i) {
        const bool isWritten = written.isArray() && i < written.asArray().size();
        requireWhole(nobs[i], fmt::format("nobs[{}]", i), isWritten ? written.asArray()[i] : values);
    }
}

void SecretDial::NobDataSet::init() {
    anims.clear();
    // When two animations share an id, the later one replaces the earlier.
    for (const auto& animation : animSet->getAll<SpriteAnimation>()) anims[animation->id] = animation;
}

void SecretDial::init() {
    // An opened lock gets no listeners, so its knobs no longer react.
    if (loadOpened()) return showOpened();
    digits.assign(nobs.size(), initNumber);
    addListeners();
}

void SecretDial::showOpened() {
    digits = combination();
    for (std::size_t i = 0; i < nobs.size(); ++i) {
        nobs[i].init();
        // A digit at rest looks like the last frame of the turn that leads to it: for 0 that is
        // the end of "9-0".
        SpriteAnimation& turn = *nobs[i].anims[turnFrom(digitBefore(digits[i]))];
        if (!turn.sprites.empty()) turn.setSprite(turn.sprites.back().sprites);
    }
    stopOpenNobGlow();
}

void SecretDial::addListeners() {
    // Runs to nobs.size() inclusive, because the opening knob takes index 0: four digit knobs give
    // the indices 0 to 4.
    for (int index = 0; index <= std::ssize(nobs); ++index) {
        nobAt(index).init();
        TapReciever& tap = *nobAt(index).tap;
        tap.m_onPointerDown.listen(this, [this, index] { onNobDown(index); });
        tap.m_onPointerUpAsMe.listen(this, [this, index] { onNobUp(index); });
        // A release away from the knob counts as well; otherwise a knob that was pressed and slid
        // off would stay in its pressed picture.
        tap.m_onPointerUpOutside.listen(this, [this, index] { onNobUp(index); });
    }
}

void SecretDial::removeListeners() {
    for (int index = 0; index <= std::ssize(nobs); ++index) {
        TapReciever& tap = *nobAt(index).tap;
        tap.m_onPointerDown.clear();
        tap.m_onPointerUpAsMe.clear();
        tap.m_onPointerUpOutside.clear();
    }
}

void SecretDial::onNobUp(int index) {
    // Has to come before the digit changes, since the turn is named by the digit being left. A
    // knob at 3 plays "3-4" and then holds 4.
    changeNob(index, false);
    if (index != openNobIndex)
        digits[index - 1] = digitAfter(digits[index - 1]);
    else if (checkOpen())
        doOpen();
}

void SecretDial::changeNob(int index, bool isDown) {
    std::string id = isDown ? "down" : "up";
    // The opening knob keeps "down" and "up"; a digit knob at 3 is pressed with "d3".
    if (index != openNobIndex) id = isDown ? pressedAt(digits[index - 1]) : turnFrom(digits[index - 1]);
    nobAt(index).anims[id]->doPlayLoop().forget();
}

void SecretDial::doOpen() {
    // Recorded before the sound starts, so the lock stays open even if the player leaves while it
    // plays.
    saveOpened();
    removeListeners();
    stopOpenNobGlow();
    CommonHelper::audioPlayAndDestroy(openSEPrefab, openSEClip).forget();
}

void SecretDial::stopOpenNobGlow() const {
    if (const auto glow = openNob.animSet->getInChildren<SpriteColorChanger>()) glow->setEnabled(false);
}

// Without a GameSystem there is no play to ask, and the lock starts closed.
bool SecretDial::loadOpened() const { return GameSystem::instance && currentPlay().loadScriptVal(key(), 0) == 1; }

void SecretDial::saveOpened() const {
    if (GameSystem::instance) currentPlay().saveScriptVal(key(), 1);
}

std::vector<int> SecretDial::combination() const {
    // A secretNumber of zero or less means that the shared number from PlayerDataSet is used.
    const int number = secretNumber > 0 ? secretNumber : PlayerDataSet::secretDialNumber;
    std::vector<int> wanted;
    // Goes from the highest position down to 1: with three knobs, nobs[0] gets position 3 and
    // nobs[2] gets position 1.
    for (auto position = static_cast<int>(nobs.size()); position > 0; --position)
        wanted.push_back(Mathfx::Digit(number, position));
    return wanted;
}

std::string SecretDial::key() const {
    // Locks with a blank saveKey share one record, so opening one opens the others at their next
    // init. A key that is not blank is used as written, with any spaces around it.
    return engine::trim(saveKey).empty() ? PlayerDataSet::secretDialSaveKey : saveKey;
}

}  // namespace Kelvara::tolvane

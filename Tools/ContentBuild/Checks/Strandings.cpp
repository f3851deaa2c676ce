/*
 * Looks for faulty data in the dial locks, rotation locks, cart and peep scene, measuring counts
 * and ranges against the two constants below. For a dial, checkNob compares the ids found in a
 * knob's animation set with the ids it needs, and serves both the opening knob and the numbered
 * ones. The remaining checks test a single field on each component of their class.
 */
#include <set>

#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Parrts/SecretDial.h"
#include "Scripts/SceneControllers/Player/PlayerAmination.h"
#include "Scripts/SceneControllers/Player/Waypoint/SegmentSettings.h"
#include "Scripts/SceneControllers/Special/SceneController_seiryu_3f_room8_peep.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

// Counts, not highest values: the digits run from 0 to 9. The error texts below spell out these
// ranges in words, so a change here means changing them too.
constexpr int digits = 10;
constexpr int directions = 16;

std::set<std::string> animationIdsOf(const engine::Object& animSet) {
    std::set<std::string> ids;
    for (const auto& animation : animSet.getAll<SpriteAnimation>()) ids.insert(animation->id);
    return ids;
}

/// A knob that lacks one of these is stuck at its first tap, and so is the player.
std::vector<std::string> animationIdsNeeded(bool isOpenNob) {
    // The opening knob shows no digit, only its two movements.
    if (isOpenNob) return {"down", "up"};
    std::vector<std::string> ids;
    for (int digit = 0; digit < digits; ++digit) {
        ids.push_back(fmt::format("d{}", digit));
        // The turn to the next digit, wrapping round at the end: 0 needs "d0" and "0-1", while 9
        // needs "d9" and "9-0". That makes 20 ids for a numbered knob.
        ids.push_back(fmt::format("{}-{}", digit, (digit + 1) % digits));
    }
    return ids;
}

void checkNob(const Project& project, const SecretDial& dial, const SecretDial::NobDataSet& nob, std::string_view name,
              bool isOpenNob) {
    // Returns before animSet is dereferenced below. When both are missing the message names the
    // tap, and the animSet comes up once that is given.
    if (!nob.tap || !nob.animSet) {
        project.error(dial.origin(), "the knob {} has no {}; give it a tap and an animSet", name,
                      nob.tap ? "animSet" : "tap");
        return;
    }
    const std::set<std::string> ids = animationIdsOf(*nob.animSet);
    // Each missing id gets an error of its own, so one build shows all that the knob lacks.
    for (const std::string& id : animationIdsNeeded(isOpenNob))
        if (!ids.contains(id))
            project.error(dial.origin(),
                          "the knob {} has no animation \"{}\"; add a SpriteAnimation with that id to {}", name, id,
                          nob.animSet->label());
}

const Check dialLocksCanTurn([](const Project& project) {
    for (const auto& dial : project.components<SecretDial>()) {
        if (dial->initNumber < 0 || dial->initNumber >= digits)
            project.error(dial->origin(), "initNumber {} is not a digit; choose from 0 to 9", dial->initNumber);
        checkNob(project, *dial, dial->openNob, "openNob", true);
        // The index in the message counts from 0, as the list does: the first knob is nobs[0].
        for (std::size_t i = 0; i < dial->nobs.size(); ++i)
            checkNob(project, *dial, dial->nobs[i], fmt::format("nobs[{}]", i), false);
    }
});

const Check rotationLocksFaceADirection([](const Project& project) {
    // Directions count from 1, so 16 itself is allowed and 17 is the first to be reported.
    for (const auto& lock : project.components<WaypointRotationLockPoint>())
        if (lock->forceDirection > directions)
            project.error(lock->origin(),
                          "there is no direction {}; choose from 1 (down) to 16, clockwise, or -1 to "
                          "keep the cart's facing",
                          lock->forceDirection);
});

/// Every turn of the cart, and every lock, names a direction from 1 to 16.
const Check theCartFacesEveryDirection([](const Project& project) {
    // The count must match exactly; a surplus sprite is an error as much as a lacking one.
    for (const auto& cart : project.components<PlayerAmination>())
        if (std::ssize(cart->sprites) != directions)
            project.error(cart->origin(),
                          "the cart has {} sprites; give it one for each of the 16 directions, the first "
                          "facing down, clockwise",
                          cart->sprites.size());
});

// Needs at least ten sprites, and accepts more.
const Check thePeepShowsEveryDigit([](const Project& project) {
    for (const auto& peep : project.components<SceneController_seiryu_3f_room8_peep>())
        if (std::ssize(peep->dialSprites) < digits)
            project.error(peep->origin(), "dialSprites has {} sprites; give it one for each digit from 0 to 9",
                          peep->dialSprites.size());
});

}  // namespace
}  // namespace content

/*
 * Checks that each knob of each secret dial has the animations it needs to turn. The ids needed
 * are listed by the kind of knob and compared with those of the SpriteAnimations in its set, and
 * each one missing is a mistake of its own.
 */
#include <set>

#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Parrts/SecretDial.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

constexpr int digits = 10;

/// A knob that lacks one of these is stuck at its first tap, and so is the player.
std::vector<std::string> animationIdsNeeded(bool isOpenNob) {
    if (isOpenNob) return {"down", "up"};
    std::vector<std::string> ids;
    for (int digit = 0; digit < digits; ++digit) {
        ids.push_back(fmt::format("d{}", digit));
        // The remainder closes the ring: 9 gives "9-0". A digit knob thus needs twenty ids, d0 to
        // d9 and 0-1 to 9-0.
        ids.push_back(fmt::format("{}-{}", digit, (digit + 1) % digits));
    }
    return ids;
}

void checkNob(const Project& project, const SecretDial& dial, const SecretDial::NobDataSet& nob, std::string_view name,
              bool isOpenNob) {
    if (!nob.animSet) return;  // The lock has said so itself.
    std::set<std::string> ids;
    for (const auto& animation : nob.animSet->getAll<SpriteAnimation>()) ids.insert(animation->id);
    for (const std::string& id : animationIdsNeeded(isOpenNob))
        if (!ids.contains(id))
            project.error(dial.origin(),
                          "the knob {} has no animation \"{}\"; add a SpriteAnimation with that id to {}", name, id,
                          nob.animSet->label());
}

const Check dialLocksCanTurn([](const Project& project) {
    for (const auto& dial : project.components<SecretDial>()) {
        checkNob(project, *dial, dial->openNob, "openNob", true);
        // The index counts from 0, so the first digit knob is reported as nobs[0].
        for (std::size_t i = 0; i < dial->nobs.size(); ++i)
            checkNob(project, *dial, dial->nobs[i], fmt::format("nobs[{}]", i), false);
    }
});

}  // namespace
}  // namespace content

/*
 * Checks the ways between stages, and the music, arrows and pickups inside them. jumpsOf flattens
 * every written jump into one list, from which three checks work: that the target is a stage, that
 * it has the entrance, and, in a complete build, that every stage can be reached. They share
 * stageNamed to get from a scene's name to its Stage. The other checks look at one class of
 * component each.
 */
#include <set>

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Parrts/ItemPickup.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

struct Jump {
    Origin origin;
    std::string stage;
    int entrance = 0;
    std::string from{};  ///< The scene that it is written in, if any.
};

/// Every map, anywhere, with a "nextStageName" or a "stageName", and the hub's rules for resuming.
std::vector<Jump> jumpsOf(const Project& project) {
    std::vector<Jump> jumps;
    project.forEachMap([&](const Json& map, std::string_view, std::string_view sceneName) {
        // When a map has both keys, nextStageName wins, even if its value turns out to be
        // unusable.
        const Json& name = map.find("nextStageName") ? map["nextStageName"] : map["stageName"];
        if (!name.isString() || name.asString().empty() || name.asString().starts_with('$')) return;
        const Json& index = map["enterExitIndex"];
        // An index that is missing or is not an integer, such as a variable, counts as entrance 0.
        // The scene's name is empty for a jump in a table or a template.
        jumps.push_back(
            {name.origin, name.asString(), index.isInteger() ? readAuthored<int>(index) : 0, std::string(sceneName)});
    });
    for (const auto& hub : project.components<GameSystem>())
        for (const StartSceneDataSet& rule : hub->startScenes) jumps.push_back({hub->origin(), rule.sceneName});
    return jumps;
}

// Null both when there is no such scene and when the scene has no Stage in it; callers treat the
// two alike.
engine::Ref<Stage> stageNamed(const Project& project, std::string_view name) {
    const Document* scene = project.scene(name);
    return scene ? scene->root().getInChildren<Stage>(engine::Search::includeInactive) : nullptr;
}

const Check jumpsLeadToStages([](const Project& project) {
    for (const Jump& jump : jumpsOf(project))
        if (!stageNamed(project, jump.stage))
            project.error(jump.origin, "there is no stage \"{}\"; add it to Stages, or name another", jump.stage);
});

/// So whatever a stage uses is used where a player can get to it.
const Check everyStageCanBeReached(
    [](const Project& project) {
        std::set<std::string> reached{GameSystem::defaultStartStageName, "gameover", "press_machine"};  // By the hub.
        const std::vector<Jump> jumps = jumpsOf(project);
        // Repeats the pass until it adds nothing, because a jump can stand in the list before the
        // one that reaches its stage. If the set starts with 3 names and the first pass adds 2,
        // the tests are 0 < 3, 3 < 5 and, after a pass without finds, 5 < 5, which ends the loop.
        for (std::size_t known = 0; std::exchange(known, reached.size()) < reached.size();)
            for (const Jump& jump : jumps)
                if (reached.contains(jump.from) || !stageNamed(project, jump.from)) reached.insert(jump.stage);
        // Only scenes with a Stage are judged; templates and other scenes give null here.
        for (const Document& document : project.documents)
            if (const auto stage = stageNamed(project, document.name); stage && !reached.contains(document.name))
                project.error(stage->origin(), "no way leads to {}; add an arrow, or remove it", document.name);
    },
    Check::When::complete);

/// A stage without entrances, which only plays a movie, is jumped to with index 0.
const Check jumpsLeadToEntrances([](const Project& project) {
    for (const Jump& jump : jumpsOf(project)) {
        const auto stage = stageNamed(project, jump.stage);
        // Three entrances give 2, the last index. None give -1, raised to 0, so that only index 0
        // passes. The signed size matters: an unsigned 0 - 1 would wrap round. A target that is no
        // stage is left to jumpsLeadToStages.
        const auto last = stage ? std::max<std::ptrdiff_t>(std::ssize(stage->enterExitPoints) - 1, 0) : 0;
        if (stage && (jump.entrance < 0 || jump.entrance > last))
            project.error(jump.origin, "{} has no entrance {}; choose from 0 to {}", jump.stage, jump.entrance, last);
    }
});

const Check arrowsLeadSomewhere([](const Project& project) {
    for (const auto& arrow : project.components<PlayerNaviButton>()) {
        const auto stage = arrow->object().getInParents<Stage>();
        // A path is needed only where the cart drives: not in a stage in FP mode, nor for an arrow
        // that forces the jump.
        if (stage && !stage->isFPMode && !arrow->isForceFPJump && !arrow->points)
            project.error(arrow->origin(), "{} has no path to drive; give it a path, or let it jump",
                          arrow->object().label());
    }
});

const Check stageMusicExists([](const Project& project) {
    for (const auto& stage : project.components<Stage>())
        if (!stage->bgmName.empty()) project.requireAsset(stage->origin(), "audio", stage->bgmName);
});

const Check pickupsHaveIdsOfTheirOwn([](const Project& project) {
    std::set<std::string> taken;
    for (const auto& pickup : project.components<ItemPickup>()) {
        const std::string& id = pickup->stageItemID;
        // The first pickup with an id keeps it and later ones are reported. An empty id never
        // enters the set.
        if (!id.empty() && taken.insert(id).second) continue;
        // The suggested id is a hash of the pickup's path in the hierarchy, so it stays the same
        // from build to build while the pickup stays where it is.
        const std::string place = CommonHelper::GetHierarchyPath(pickup->object());
        project.error(pickup->origin(), "this ItemPickup {}; write stageItemID: \"{}\"",
                      id.empty() ? "has no id" : "has the id of another",
                      CommonHelper::GetHashString(engine::crypto::HashKind::SHA1, place, false));
    }
});

}  // namespace
}  // namespace content

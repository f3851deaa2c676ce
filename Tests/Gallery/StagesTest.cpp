// Every stage, from each of the stops along its street. A new stage joins the tour by itself.

#include "Engine/Core/Content.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"
#include "Tests/Gallery/Gallery.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

/// Late enough in the story for every way to be open and safe.
const Progress latePlay{.variables = {{"home_desk|charged", 1},
                                      {"story|number", 1},
                                      {"tower_hall|met", 1},
                                      {"dye|press1", 0},
                                      {"dye|press2", 0},
                                      {"dye|bridge", 1}},
                        .globals = {{"Chapter", 5}},
                        .itemUses = {"lock_crank"}};

std::vector<std::string> stageNames() {
    std::vector<std::string> names;
    for (const std::string_view name : engine::content().names("scene")) names.emplace_back(name);
    for (const engine::Json& other : engine::content().project()["scenes"].asArray()) std::erase(names, other.asString());
    return names;
}

bool leadsOnEast(const Game& game) {
    return game.canPress("navi_arrow_east") && game.get<PlayerNaviButton>("navi_arrow_east")->nextStageName.empty();
}

TEST_F(Tour, Stages) {
    constexpr float untilTheNameHasGone = 3;
    for (const std::string& stage : stageNames()) {
        game.continueIn(stage, 0, latePlay);
        look(fmt::format("stage_{}", stage), 1);
        for (int stop = 2; leadsOnEast(game); ++stop) {
            game.drive("east");
            look(fmt::format("stage_{}_{}", stage, stop), stop == 2 ? untilTheNameHasGone : 0.3F);
        }
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

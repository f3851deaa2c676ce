// Every stage, from each of the stops along its street. A new stage joins the tour by itself.

#include "Engine/Core/Content.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"
#include "Tests/Gallery/Gallery.h"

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

// Takes all scenes of the content and removes those that the project lists by name under `scenes`.
// What is left are the stages, so a new stage needs no entry here, but a new screen that is no
// stage has to be in that list.
std::vector<std::string> stageNames() {
    std::vector<std::string> names;
    for (const std::string_view name : engine::content().names("scene")) names.emplace_back(name);
    for (const engine::Json& other : engine::content().project()["scenes"].asArray())
        std::erase(names, other.asString());
    return names;
}

// An arrow with a next stage leads out of this one. Stopping there keeps the tour from drifting
// into a stage that has its own turn, and makes the loop end at the last stop.
bool leadsOnEast(const Game& game) {
    return game.canPress("navi_arrow_east") && game.get<PlayerNaviButton>("navi_arrow_east")->nextStageName.empty();
}

constexpr float untilTheNameHasGone = 3;

// Runs in a single language, as it is no `TEST_P`. A stage with three stops gives `stage_quay`,
// `stage_quay_2` and `stage_quay_3`, for example.
TEST_F(Tour, Stages) {
    for (const std::string& stage : stageNames()) {
        game.continueIn(stage, 0, latePlay);
        look(fmt::format("stage_{}", stage), 1);
        for (int stop = 2; leadsOnEast(game); ++stop) {
            game.drive("east");
            // The first look keeps the stage's name in the picture. The second waits until it has
            // gone, and from then on a short pause will do.
            look(fmt::format("stage_{}_{}", stage, stop), stop == 2 ? untilTheNameHasGone : 0.3F);
        }
    }
}

TEST_F(Tour, StagesAtOtherTimes) {
    // Each row is one picture: its name, the stage, the entrance to come in by and the variables
    // that set the moment.
    const struct {
        const char* name;
        const char* stage;
        int entrance;
        Progress::Counts variables;
    } views[]{{"stage_home_desk_first", "home_desk", 0, {}},
              {"stage_home_desk_yome", "home_desk", 1, {{"home|yome", 1}}},
              {"stage_loft_left", "loft", 0, {{"home|yome", 1}}},
              {"stage_lock_shut", "lock", 2, {}},
              {"stage_lock_top", "lock", 1, {}},
              {"stage_tower_safe_open", "tower_safe", 0, {{"secret_dial_lock_opened", 1}}},
              {"stage_tower_hall_safe_open", "tower_hall", 1, {{"secret_dial_lock_opened", 1}}},
              {"stage_tower_hall_safe_emptied",
               "tower_hall",
               1,
               {{"secret_dial_lock_opened", 1}, {"tower_safe|box", 1}, {"story|number", 1}}},
              {"stage_dye_yard_bridge_up", "dye_yard", 0, {}},
              {"stage_dye_presses_running", "dye_presses", 0, {}},
              {"stage_ferry_dock_paid", "ferry_dock", 1, {{"ferry_dock|paid", 1}}},
              {"stage_far_bank_delivered", "far_bank", 0, {{"far_bank|delivered", 1}}}};
    for (const auto& view : views) {
        // Passes nothing but the variables of the row, so what `latePlay` sets, such as
        // `dye|bridge` or the chapter, is missing here. The early states depend on that.
        game.continueIn(view.stage, view.entrance, {.variables = view.variables});
        look(view.name, untilTheNameHasGone);
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

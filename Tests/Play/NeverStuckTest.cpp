/*
 * Puts the game into a chosen state with continueIn(), does something that could strand the
 * player, and checks that the play can still go on. The table of interruptions feeds the
 * parameterised Quitting test, which cuts each step short, relaunches, and compares the post box's
 * hint, the bag and the saved variables with the row. The plain tests on the Play fixture cover
 * running dry beyond the ferry, an item left behind after a catch, and driving away from something
 * just tapped.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Fishing.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Road.h"
#include "Tests/Support/Steps/Trade.h"
#include "Tests/Support/Steps/Works.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::HasSubstr, testing::Not;

/// A step of the story that the player quits in the middle of.
struct Interruption {
    const char* name;
    const char* stage;
    Progress progress;
    void (*begin)(Game&);
    const char* hint;              ///< What the post box must say when the play resumes.
    // Both may stay empty, and then their loops in the test check nothing. The rows fill the
    // fields by position, so one that needs variables but no items has to write {} for this field
    // first.
    Progress::Counts held{};       ///< What must be in the bag then,
    Progress::Counts variables{};  ///< and what must be saved.

    // GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the
    // test's name from its output. The names therefore have to be unique and consist of letters,
    // digits and underscores only.
    friend void PrintTo(const Interruption& each, std::ostream* out) { *out << each.name; }
};

const Interruption interruptions[] = {
    {"WhileTheKettleBoils", "home_desk", {.ego = 24}, [](Game& game) { game.tap("Kettle"); }, "kettle"},
    {"WhileTheMechanicHandsOverTheCrank",
     "workshop",
     {.globals = {{"Chapter", 1}}},
     [](Game& game) { game.tap("Mechanic"); },
     "up the lift",
     {{"crank", 1}}},
    {"WhileTheWheelsAreFitted",
     "workshop",
     {.items = {{"wheel_set", 1}}, .variables = {{"workshop|met", 1}}, .globals = {{"Chapter", 1}}},
     [](Game& game) {
         // Agreeing alone must not cost the wheels: the set is in the bag at the start, and the
         // row expects it there still after the fitting was cut short.
         askMechanicFor(game, 2);
         answer(game, true);
     },
     "up the lift",
     {{"wheel_set", 1}}},
    {"WhileTheClockKeeperTalks",
     "tower_hall",
     {.globals = {{"Chapter", 1}}},
     [](Game& game) { game.tap("ClockKeeper"); },
     "clock tower",
     {},
     {{"tower_hall|met", 0}}},
    {"WhileTheNumberIsRead",
     "tower_safe",
     {.variables = {{"secret_dial_lock_opened", 1}, {"tower_safe|box", 1}}, .globals = {{"Chapter", 2}}},
     [](Game& game) { game.tap("tower_number"); },
     "dye works",
     {{"scrap_number", 1}},
     {{"story|number", 1}}},
    {"WhileTheReviverPours",
     "dye_yard",
     {.items = {{"alum", 1}, {"rainwater", 1}},
      .variables = {{"dye|press1", 0}, {"dye|press2", 0}},
      .globals = {{"Chapter", 3}}},
     [](Game& game) {
         pickUp(game, "yard_indigo");
         game.drive("up");
         driveTo(game, "east", "dye_lab");
         mix(game, {"indigo", "alum", "rainwater"});
     },
     "reviver is mixed"},
    {"WhileTheInkRises",
     "dye_lab",
     {.items = {{"developer", 1}}, .globals = {{"Chapter", 3}}},
     [](Game& game) {
         game.drive("east");
         useItemAt(game, "LightTable");
     },
     "ferry",
     {{"scrap_street", 1}}},
    {"JustAfterPayingTheFare",
     "ferry_dock",
     {.stamps = 200, .globals = {{"Chapter", 4}}},
     [](Game& game) {
         game.tap("Ferryman");
         answer(game, true);
     },
     "ferry",
     {},
     {{"ferry_dock|paid", 1}}},
    {"WhileTheChildTalks",
     "far_dock",
     {.globals = {{"Chapter", 4}}},
     [](Game& game) { game.tap("Child"); },
     "Ask the child",
     {},
     {{"far_dock|met", 0}}},
    {"WhileDawnBreaks",
     "far_bank",
     {.items = {{"scrap_number", 1}, {"scrap_street", 1}, {"scrap_name", 1}}, .globals = {{"Chapter", 5}}},
     [](Game& game) {
         game.drive("east");
         useItemAt(game, "Door");
         answer(game, true);
         readOn(game);
     },
     "being read to",
     {{"letter", 1}},
     {{"far_bank|delivered", 1}}},
};

class Quitting : public Play, public testing::WithParamInterface<Interruption> {};

// The empty first argument leaves out the prefix, so a case is called
// Quitting.LosesNothingAndThePostBoxKnowsWhatIsNext/WhileTheKettleBoils.
INSTANTIATE_TEST_SUITE_P(, Quitting, testing::ValuesIn(interruptions), testing::PrintToStringParamName());

TEST_P(Quitting, LosesNothingAndThePostBoxKnowsWhatIsNext) {
    const Interruption& step = GetParam();
    game.continueIn(step.stage, 0, step.progress);
    step.begin(game);
    game.wait(0.3F);
    // Compared as string_view, because == on two const char pointers would compare addresses. Only
    // these two stages are expected again after the relaunch; a row that began in tower_hall, for
    // one, resumes at home_desk.
    const bool hasPostBox = std::string_view(step.stage) == "dye_yard" || std::string_view(step.stage) == "ferry_dock";
    game.relaunch();
    launchAndContinue(game, hasPostBox ? step.stage : "home_desk");

    EXPECT_THAT(talkTo(game, "PostBox"), HasSubstr(step.hint));
    for (const auto& [key, count] : step.held) EXPECT_EQ(game.countOf(key), count) << key;
    // With the default of 0, a variable that was never saved passes as 0. The row for far_dock|met
    // relies on that: a talk that was cut off must not count as a meeting.
    for (const auto& [key, value] : step.variables) EXPECT_EQ(game.play().loadScriptVal(key, 0), value) << key;
}

const Progress::Counts everyWayOpen{
    {"story|number", 1}, {"dye|bridge", 1}, {"ferry_dock|paid", 1}, {"home_desk|charged", 1}};

TEST_F(Play, WhoeverRunsDryOnTheFarBankWithoutAStampGetsHomeAndBack) {
    // No stamp is left for a fare, so the crossing rests on ferry_dock|paid being set already. The
    // ego of 1.5 is low enough for the drive on the far side to end in gameover.
    game.continueIn("ferry_dock", 0,
                    {.stamps = 0, .variables = everyWayOpen, .globals = {{"Chapter", 5}}, .ego = 1.5F});
    game.drive("east");
    crossByFerry(game);
    driveTo(game, "east", "gameover");
    game.tap("ToTitle");
    game.tap("TitleMenu/Continue");
    game.waitForStage("ferry_dock");
    EXPECT_THAT(talkTo(game, "PostBox"), HasSubstr("You sound low"));

    driveTo(game, "west", "quay/pump");
    refuel(game);
    driveTo(game, "west", "home_desk");
    talkTo(game, "Tray");
    game.tap("Cot");
    answer(game, true);
    driveTo(game, "east", "ferry_dock/gangway");
    EXPECT_THAT(talkTo(game, "PostBox"), Not(HasSubstr("You sound low")));
    crossByFerry(game);
}

TEST_F(Play, ThePorterBitesAgainForWhoeverLeftTheMainspringBehind) {
    // The porter is already in the bag and the mainspring is not: the state of a player who landed
    // the one and drove off without the other.
    game.continueIn("pier_deep", 0, {.items = {{"pole", 1}, {"hook_0", 9}, {"bait_screw", 9}, {"frog_porter", 1}}});
    followThePorter(game, Grip::drag);
    pickUp(game, "factory_mainspring");
}

TEST_F(Play, DrivingOffFromAnythingGivesTheControlsBack) {
    const struct {
        const char* stage;
        int entrance;
        const char *arrow, *tapped;
        bool isAgreed;
    } cases[] = {{"home_desk", 1, "east", "Cot", true},
                 {"home_desk", 1, "east", "Typewriter", false},
                 {"home_desk", 1, "east", "Handbook", false},
                 {"home_desk", 1, "east", "Kettle", false},
                 {"far_bank", 0, "west", "Bench", true},
                 {"loft", 0, "west", "Dish", false},
                 {"loft", 0, "west", "loft_cylinder", false},
                 {"dye_lab", 0, "west", "Machine", false},
                 {"picture_house", 0, "west", "Orchestrion", false},
                 {"toy_factory", 0, "west", "Carousel", false}};
    for (const auto& [stage, entrance, arrow, tapped, isAgreed] : cases) {
        SCOPED_TRACE(tapped);
        game.relaunch();
        game.continueIn(stage, entrance, {.items = {{"frog_small", 1}}, .globals = {{"Chapter", 3}}});
        game.tap(fmt::format("navi_arrow_{}", arrow));
        game.tap(tapped);
        if (isAgreed) answer(game, true);
        game.waitUntil("the stage is left", [&] { return game.stage() != stage; });
        // Gives whatever the tapped thing started time to finish; checking at once could miss a
        // panel that opens only after the change of stage.
        game.wait(6);
        for (const auto& panel : GameSystem::instance->uiRootCanvasGroup->object().getAllInChildren<UIPanelBase>())
            EXPECT_FALSE(panel->isOpen) << panel->label();
        readOn(game);
        EXPECT_TRUE(game.canPress("RightPanel/Menu") && game.canPress("navi_arrow_west")) << game.shownText();
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Plays the "mechanisms" stage and checks its moving parts by their effects: where objects end up,
 * what the play has stored and which rooms a roll fills. The fixture opens the stage for each
 * test, and its helpers find objects by path, show them for a while or roll visitors for a
 * chapter. Tests that depend on the chapter write the global "Chapter" before they call the
 * component, because the answer changes with it.
 */
#include <set>

#include "Engine/Script/Variables.h"
#include "Scripts/SceneControllers/Parrts/ClockDoorBell.h"
#include "Scripts/SceneControllers/Special/SceneController_ego_fan.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Tower.h"

namespace Kelvara::tolvane {
namespace {

using testing::AnyOf;
using testing::UnorderedElementsAre;

class Mechanisms : public Play {
protected:
    Mechanisms() { game.continueIn("mechanisms"); }

    engine::Vec3 placeOf(std::string_view path) const { return game.find(path)->localPosition(); }
    void showFor(std::string_view path, float seconds) {
        game.find(path)->setActive(true);
        game.wait(seconds);
        game.find(path)->setActive(false);
        game.wait(1);
    }
    // Copies the static list after the roll, so a result stays as it was when the next roll is
    // made.
    std::vector<int> rollIn(int chapter) {
        engine::globals().set("Chapter", chapter);
        game.get<SceneController_ego_fan>("Lottery")->doNPCRoll();
        return SceneController_ego_fan::egoFanRoomNPCIndexes;
    }
};

TEST_F(Mechanisms, ACounterweightSinksAsFarAsItsTargetRises) {
    game.find("Platform")->offset += engine::Vec3(3, 0.5F, 0);
    game.run(2);
    EXPECT_EQ(placeOf("Counterweight"), engine::Vec3(1, 1.5F, 0));
}

TEST_F(Mechanisms, TweensFollowTheShowingAndHidingOfAnObject) {
    // The second showing has to go on from where the first one stopped, which brings Dancer close
    // to 2. Hiding Restarter must instead leave Dancer at exactly 0.
    showFor("Resumer", 1);
    showFor("Resumer", 1);
    EXPECT_NEAR(placeOf("Dancer").x, 2, 0.1);
    showFor("Restarter", 1);
    EXPECT_EQ(placeOf("Dancer").x, 0);
}

TEST_F(Mechanisms, OnlyTheFirstMatchingAnswerOpensAndOnlyItsSlidersLock) {
    EXPECT_EQ(placeOf("Left/Knob").y, -1);
    EXPECT_EQ(placeOf("Right/Knob").y, 1);
    // Left is tapped twice yet ends up flipped once, from -1 to 1: the first tap opens FirstLid
    // and locks it. Right has no part in that answer, so it still moves.
    for (const char* slider : {"Left", "Left", "Right"}) game.tap(fmt::format("TwoWayBox/{}", slider));
    game.wait(1);
    EXPECT_EQ(placeOf("FirstLid").y, 2);
    EXPECT_EQ(placeOf("SecondLid").y, 1);
    EXPECT_EQ(placeOf("Left/Knob").y, 1);
    EXPECT_EQ(placeOf("Right/Knob").y, -1);
}

TEST_F(Mechanisms, ALockWithItsOwnNumberOpensToThatAloneAndUnderItsOwnKey) {
    steps::dial(game, "47503");
    EXPECT_EQ(game.play().loadScriptVal("own_lock", 0), 0);
    steps::dial(game, "10000");
    EXPECT_EQ(game.play().loadScriptVal("own_lock", 0), 1);
    // The opening must be stored under own_lock and leave the other key at 0.
    EXPECT_EQ(game.play().loadScriptVal("secret_dial_lock_opened", 0), 0);
}

TEST_F(Mechanisms, AClocksRangeMayPassThroughTheTopAndAChapterMayKeepOrEmptyIt) {
    EXPECT_TRUE(game.isShown("Exit_forceSelect")) << "a tap object is muted, not hidden";
    EXPECT_FALSE(game.canPress("Exit_forceSelect"));

    const auto clock = game.get<ClockDoorBell>("Midnight");
    // The range runs across 0 degrees: 355 and 5 are inside, while 350 and 10 are already outside.
    // At the same angle of 5, chapter 3 keeps the clock open and chapter 4 shuts it.
    const std::tuple<int, float, bool> cases[]{{0, 355, true}, {0, 5, true}, {0, 180, false}, {0, 350, false},
                                               {0, 10, false}, {3, 5, true}, {4, 5, false}};
    for (const auto& [chapter, angle, isOpen] : cases) {
        engine::globals().set("Chapter", chapter);
        EXPECT_EQ(clock->checkOpen(angle), isOpen) << angle << " in chapter " << chapter;
    }
}

TEST_F(Mechanisms, VisitorsAreDealtByTheRowsOfTheChapter) {
    std::set<int> everSeen;
    for (int roll = 0; roll < 50; ++roll) {
        const std::vector<int> rooms = rollIn(0);
        EXPECT_EQ(std::set(rooms.begin(), rooms.end()).size(), 3U);
        everSeen.insert(rooms.begin(), rooms.end());
    }
    // Three different rooms of ten per roll, dealt evenly, would miss a given one in fifty rolls
    // with a chance of 0.7^50, about 2 in 100 million.
    EXPECT_EQ(everSeen.size(), 10U);
    EXPECT_THAT(rollIn(1), UnorderedElementsAre(4, -1, -1));
    EXPECT_THAT(rollIn(2), UnorderedElementsAre(-1, -1, -1));
    EXPECT_THAT(rollIn(3), UnorderedElementsAre(4, 5, AnyOf(6, 7)));
}

}  // namespace
}  // namespace Kelvara::tolvane

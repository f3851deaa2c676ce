/*
 * Plays the "siding" stage and checks the object that runs the game: stamps, prices, the choice of
 * the first stage, swaps between stages, ways to die, the clock and the panels. A swap takes time,
 * so requests made meanwhile are dropped, held or let through depending on who makes them. Tests
 * ask for a stage, wait for it to arrive, then compare the order of stages entered, the saved
 * data, the sounds or the errors. The shared GameSystem instance carries the state between calls.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Content.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/UIClock.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using testing::ElementsAre;
using testing::HasSubstr;

class Hub : public Play {
protected:
    Hub() { game.continueIn("siding"); }

    static GameSystem& hub() { return *GameSystem::instance; }
    bool isListening(std::string_view path) const { return game.get<engine::AudioListener>(path)->isEnabled(); }
};

TEST_F(Hub, StampsStayInRangeAndShow) {
    constexpr int most = std::numeric_limits<int>::max();
    hub().stampAdd(most);
    EXPECT_EQ(game.textOf("Stamps"), "9999999");
    // Paying a negative amount adds, so this would overflow from the other side; the count has to
    // stay at its upper limit.
    hub().stampPay(-most);
    EXPECT_EQ(game.play().stamp, 9'999'999);
    hub().stampPay(most);
    EXPECT_EQ(game.textOf("Stamps"), "0000000");
}

TEST_F(Hub, AFullTankCostsItsSize) {
    game.play().gas.max = 13.9F;
    // The fraction is cut off and not rounded: 13.9 costs 13.
    EXPECT_EQ(hub().getGasChargePrice(), 13);
    game.play().gas.max = 14;
    EXPECT_EQ(hub().getGasChargePrice(), 0);
}

TEST_F(Hub, TheFirstRuleThatHoldsChoosesTheStart) {
    hub().startScenes = {{"a", "off", "first"}, {"a", "on", "second"}, {"b", "on", "third"}};
    // A rule is looked up as its first two names joined by a bar, and holds when the value is
    // positive. The -1 rules out the first, and the second wins over the third by its place in the
    // list.
    game.play().playMakerIntVariables = {{"b|on", 1}, {"a|on", 2}, {"a|off", -1}};
    EXPECT_EQ(hub().getStartScene(), "second");
}

TEST_F(Hub, ASwapSavesPlaysTheExitSoundsOnceAndHandsOnTheListener) {
    hub().stampAdd(7);
    // Shows that the sound heard after the drive belongs to the swap.
    EXPECT_FALSE(game.heard("door_close"));
    game.drive("up");
    EXPECT_EQ(game.stage(), "closet");
    // Read back from storage and not from the running game: the 100 at the start and the 7 added
    // above.
    EXPECT_EQ(GateKeeper::loadAll().currentPlayData->stamp, 107);
    EXPECT_THAT(game.takeSounds(), testing::IsSupersetOf({"door_close", "bell"}));
    EXPECT_TRUE(isListening("StageCamera") && !isListening("Music"));

    game.drive("back");
    EXPECT_FALSE(game.heard("bell"));
    EXPECT_TRUE(isListening("Cart") && !isListening("Music"));
    EXPECT_TRUE(game.isShown("Always_forceSelect") && !game.isShown("Hidden"));
    game.drive("up");
    // The closet has been entered twice but is listed once.
    EXPECT_THAT(game.play().posterboradUsed, ElementsAre("closet"));
}

TEST_F(Hub, ARequestFromTheOutgoingStageIsDroppedAndOneFromTheIncomingIsHeld) {
    std::vector<std::string> entered;
    hub().m_onStageEnter.listen(&hub(), [&] { entered.push_back(game.stage()); });
    // A blank name must not start a swap, or the request after it would be dropped.
    GameSystem::moveStage(" \t", 0);
    GameSystem::moveStage(" trapdoor ", 0);
    // Comes from the stage being left, so it is lost. The closet is asked for by the trapdoor
    // itself on entering, and waits until that swap is over.
    GameSystem::moveStage("siding", 0);
    game.wait(2);
    EXPECT_THAT(entered, ElementsAre("trapdoor", "closet"));
}

TEST_F(Play, TheFirstStageMayJumpOnAtOnce) {
    game.beginIn("trapdoor");
    game.waitForStage("closet");
}

TEST_F(Hub, ABadJumpIsLoggedAndLeavesThePlayerSomewhere) {
    GameSystem::moveStage("nowhere", 0);
    // The failed jump must not block this one. The stage exists but its entrance does not, so the
    // player is put at "west".
    GameSystem::moveStage("siding", 2);
    game.waitForStage("siding");
    EXPECT_EQ(game.stop(), "west");
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("no stage \"nowhere\""), HasSubstr("no entrance 2")));
}

TEST_F(Hub, AGameOverGetsThroughASwapAndNothingGetsThroughAfterIt) {
    GameSystem::moveStage("trapdoor", 0);
    // Set while the swap is under way. The game over follows it, and the later request for the
    // closet is ignored.
    game.play().ego.value = game.play().gas.value = 0;
    game.waitForStage("gameover");
    GameSystem::moveStage("closet", 0);
    game.wait(1);
    EXPECT_EQ(game.stage(), "gameover");
    const PlayDataSet saved = *GateKeeper::loadAll().currentPlayData;
    // The save holds new values in place of the zeros that ended the game.
    EXPECT_EQ(saved.ego.value, 50);
    EXPECT_EQ(saved.gas.value, 5);
}

TEST_F(Hub, APressAccidentGetsThroughASwapButGivesWayToAGameOver) {
    std::vector<std::string> entered;
    hub().m_onStageEnter.listen(&hub(), [&] { entered.push_back(game.stage()); });
    GameSystem::moveStage("closet", 0);
    hub().doDeadByPressMachine();
    // The accident waits for the closet to be entered and then makes the second swap.
    game.waitUntil("two swaps are over", [&] { return entered.size() == 2; });
    GameSystem::moveStage("closet", 0);
    hub().doDeadByPressMachine();
    // Now both are waiting when the closet is reached. The game over is taken and the accident
    // never shows.
    game.play().doDie = true;
    game.waitForStage("gameover");
    EXPECT_THAT(entered, ElementsAre("closet", "press_machine", "closet", "gameover"));
}

TEST_F(Hub, TheClockTurnsOverWithThePlayTimeAndItsCounterStopsAtFiveDigits) {
    EXPECT_EQ(UIClock::instance->mathTrip(239'999), 1);
    // The count starts at 1 and goes up every 240,000, so 239,999 is still in the first round.
    EXPECT_EQ(UIClock::instance->mathTrip(240'000), 2);
    EXPECT_EQ(UIClock::instance->mathTrip(std::numeric_limits<std::int64_t>::max()), 99'999);
    game.play().playTime = 270'000;
    game.run(2);
    // 270,000 is 30,000 past the second round's start. A quarter turn there fits a hand that goes
    // round every 120,000, twice a round.
    EXPECT_NEAR(UIClock::instance->hand->object().localAngles.z, -90, 0.2);
    EXPECT_THAT(game.textOf("Trip"), testing::EndsWith("②"));
}

TEST_F(Hub, TheEmberKeepsAGameOverAwayForAsLongAsItIsHeld) {
    const int ember = Game::itemID("ember");
    game.play().Items[ember] = {ember, 1};
    game.play().ego.value = 0;
    game.wait(1);
    EXPECT_EQ(game.stage(), "siding");
    // Nothing else changes here, so the game over was only held back and comes as soon as the
    // ember is gone.
    game.play().Items.erase(ember);
    game.waitForStage("gameover");
}

TEST_F(Hub, TheShouldersHopRoundTheSidePanelsUnlessTheyAreCovered) {
    const auto hopsTo = [&](GamepadButton shoulder, std::string_view button) {
        game.press(shoulder);
        return glm::distance(VirtualMouseManager::instance->getPosition(), game.positionOf(button)) < 1;
    };
    // The fourth press comes back to the first button, so the hops go round in a ring.
    for (const auto* button : {"LeftPanel/Status", "LeftPanel/Bag", "LeftPanel/Map", "LeftPanel/Status"})
        EXPECT_TRUE(hopsTo(GamepadButton::LeftShoulder, button)) << button;
    for (const auto* button : {"RightPanel/Log", "RightPanel/Menu", "RightPanel/Log"})
        EXPECT_TRUE(hopsTo(GamepadButton::RightShoulder, button)) << button;
    const CoverRequest cover(1);
    EXPECT_FALSE(hopsTo(GamepadButton::LeftShoulder, "LeftPanel/Status"));
    EXPECT_FALSE(game.canPress("LeftPanel/Status") || game.canPress("RightPanel/Menu"));
}

TEST_F(Hub, OnePanelIsOpenAtATime) {
    game.tap("LeftPanel/Bag");
    EXPECT_TRUE(GameSystem::checkUIPanelOpened(UIPanelNames::Tool));
    game.press(GamepadButton::Start);
    // The menu takes the place of the bag's panel without that being closed first.
    EXPECT_TRUE(GameSystem::checkUIPanelOpened(UIPanelNames::GameMenu));
    EXPECT_FALSE(GameSystem::checkUIPanelOpened(UIPanelNames::Tool));
    game.press(GamepadButton::Start);
    EXPECT_FALSE(GameSystem::checkUIPanelOpened(UIPanelNames::GameMenu));

    const CoverRequest cover(1);
    GameSystem::openUIPanel(UIPanelNames::None);  // Closing what is closed must not lower another's cover.
    // Under another's cover neither key may open the menu; the refusal is heard instead.
    game.press(engine::Key::Escape);
    game.press(GamepadButton::Start);
    EXPECT_TRUE(game.heard("073_NO"));
    EXPECT_FALSE(GameSystem::checkUIPanelOpened(UIPanelNames::GameMenu));
}

TEST_F(Play, TheStageFillsItsFrameOnASquarerScreen) {
    game.resize(1440, 1080);
    game.continueIn("siding");
    EXPECT_NEAR(GameSystem::calculateStageOrthographicSize(), 3.2, 0.001);
    // Half the height is 3.2 units, so a unit is 1080 / 6.4 = 168.75 pixels. The stage's left edge
    // lies 540 pixels from the middle at 720, which is 180.
    EXPECT_NEAR(engine::Camera::forWorld()->worldToScreen({-3.2, 0}).x, 180, 0.5);
}

}  // namespace

}  // namespace Kelvara::tolvane

/*
 * Checks the covers that keep input away from the side panels and the stage, and the curtain that
 * hides the stage. Cover requests are kept by id in shared state, so the tests raise and withdraw
 * them in a set order and see what can still be pressed. One test holds a cover inside a task to
 * show that ending the task releases it.
 */
#include "Engine/UI/Image.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

// The wait never comes true, so the cover and the hold are given back only by their destructors,
// when the task is cut short and its locals are destroyed.
Task<> coverForEver(Ref<Object> owner) {
    const CoverRequest cover(owner->instanceId());
    const NavigationHold hold(NavigationLevel::message);
    co_await waitUntil([] { return false; });
}

TEST_F(Play, TheCoverFollowsItsRequests) {
    game.open("controls");
    struct Step {
        bool isCover;
        bool isStageCover;
        int id;
        bool arePanelsFree;
        bool isStageFree;
    };
    // Rows build on one another and cannot be reordered. After the second row, requests 1 and 2
    // both stand; withdrawing 2 frees the stage but not the panels, which 1 still covers. In the
    // sixth row, 2 asks for the panels alone, yet the stage stays covered because 1 asked for it
    // in the fourth.
    const Step steps[]{
        {true, false, 1, false, true},  {true, true, 2, false, false},
        {false, true, 2, false, true},  {true, true, 1, false, false},  // A request can change its mind.
        {false, true, 9, true, true},                                   // A stranger's withdrawal lowers the cover,
        {true, false, 2, false, false},                                 // but the first request still stands.
        {false, true, 2, false, false}, {false, true, 1, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        SidePanelCover::setCover(step.isCover, step.isStageCover, step.id);
        EXPECT_EQ(game.canPress("Bag"), step.arePanelsFree);
        EXPECT_EQ(SidePanelCover::getSidePanelCovered(), !step.arePanelsFree);
        EXPECT_EQ(game.canPress("Crate"), step.isStageFree);
    }
}

TEST_F(Play, ATaskCutShortGivesBackWhatItTook) {
    game.open("controls");
    coverForEver(game.find("Barrel")).forget();
    EXPECT_FALSE(game.canPress("Bag"));
    // Barrel owns the task, so destroying it must cut the wait; a frame is run before looking at
    // the result.
    game.find("Barrel")->destroy();
    game.run();
    EXPECT_TRUE(game.canPress("Bag"));
    EXPECT_EQ(NaviButtonForUINavigation::instance->forceDeactiveLevel, NavigationLevel::none);
}

TEST_F(Play, ASecondFadeOfTheStageReplacesTheFirst) {
    game.open("controls");
    const auto curtain = game.get<Image>("Curtain");
    StageInvisibler::setVisible(false, true);
    StageInvisibler::setVisible(true, false);
    game.wait(0.4F);
    // Halfway through the fade, alpha has dropped from 1 to 0.5. Were this fade still running
    // after the next call, it would pull alpha on towards 0 instead of letting it settle at 1.
    EXPECT_NEAR(curtain->alpha(), 0.5F, 0.03F);
    StageInvisibler::setVisible(false, false);
    game.wait(1);
    EXPECT_EQ(curtain->alpha(), 1);

    StageInvisibler::setVisible(true, false);
    game.wait(0.4F);
    StageInvisibler::setVisible(false, true);
    game.wait(1);
    EXPECT_EQ(curtain->alpha(), 1) << "Hiding at once ends a fade too.";
}

}  // namespace
}  // namespace Kelvara::tolvane

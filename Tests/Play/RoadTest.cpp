#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

TEST_P(PlayByEveryHand, TheCartDrivesAcrossTheDepot) {
    game.continueIn("home_desk", 0, {.variables = {{"home_desk|charged", 1}}});
    game.screenshot("home_desk");
    game.drive("east");
    EXPECT_EQ(game.stop(), "door");
}

}  // namespace

}  // namespace Kelvara::tolvane

/*
 * Builds a small project with one fishing screen, one fish table and two trap tables, and expects
 * exactly the seven mistakes planted in them, in any order.
 */
#include <gmock/gmock.h>

#include "Tests/Tools/ContentBuildTest.h"

namespace content {
namespace {

using testing::HasSubstr;

TEST_F(ContentBuild, FishingAndTrapTablesMustFitTheirScreens) {
    write("Scenes/a.yaml",
          "- {name: Screen, UIFishing: {struggles: [{id: calm}], specialFishies: [[7, true, hello]]}}");
    // Row 1 is sound. Row 2 is to be reported twice: for its struggle, which the screen lacks, and
    // for item 8 among its drops.
    write("Tables/fish/pond.yaml",
          "- {itemID: 7, struggleID: calm}\n- {itemID: 7, struggleID: wild, drops: [{itemID: 8}]}");
    write("Tables/trap_places/pond.yaml", "maxCountByBindouSize: [40, 60]");
    write("Tables/trap_targets/pond.yaml", "- {id: 7}\n- {id: 9, chanceToGet: [1]}");

    EXPECT_THAT(mistakes(),
                testing::UnorderedElementsAre(
                    HasSubstr("stageToWinchSpeedAmp is empty"), HasSubstr("no event \"hello\""),
                    HasSubstr("fish/pond.yaml:2: there is no struggle pattern \"wild\""),
                    testing::ContainsRegex("fish/pond.yaml:2: .* 8"), HasSubstr("maxCountByBindouSize has 2"),
                    testing::ContainsRegex("targets/pond.yaml:2: .*item.* 9"), HasSubstr("chanceToGet has 1")));
}

}  // namespace
}  // namespace content

/*
 * Feeds the build faulty map points and achievements, and compares the whole list of mistakes, so
 * an unexpected extra one fails the test as surely as a missing one.
 */
#include "Tests/Tools/ContentBuildTest.h"

namespace content {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST_F(ContentBuild, MapPointsMustNameWhatExists) {
    write("Scenes/a.yaml", "- {name: street, UIMapView: {floors: [street]}}\n- {name: gate, PlayerNaviPoint: ~}");
    // Row 1 is sound and claims a|gate. Row 2 has four faults: the same stop again, an unknown
    // stop, an unknown scene and an unknown floor.
    write("Tables/map_points.yaml",
          "- [[0, 0], street, [[a, gate]]]\n- [[0, 0], cellar, [[a, gate], [a, yard], [moon, gate]]]");
    EXPECT_THAT(mistakes(), testing::UnorderedElementsAre(
                                HasSubstr(":2: a|gate is on the map already"), HasSubstr(":2: a has no stop \"yard\""),
                                ContainsRegex(":2: .*moon"), HasSubstr(":2: the map has no floor \"cellar\"")));
}

TEST_F(ContentBuild, AchievementsNeedIdsOfTheirOwnAndRanks) {
    write("Scenes/a.yaml", "- {name: Nothing}");
    // Rank [1] passes and [0] does not. Row 2 is faulted for both its id and its lack of ranks.
    write("Tables/achievements.yaml", "- {id: tea, valueRanges: [[1], [0]]}\n- {id: tea}");
    EXPECT_THAT(mistakes(), testing::UnorderedElementsAre(HasSubstr(":1: a rank of tea takes nothing"),
                                                          HasSubstr(":2: the id \"tea\" is taken"),
                                                          HasSubstr(":2: tea has no ranks")));
}

}  // namespace
}  // namespace content

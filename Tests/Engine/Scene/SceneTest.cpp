/*
 * Checks the life of objects and scenes: loading, enabling, destroying, copying and changing
 * parents. Probe components write the hooks they receive into one shared journal, and the tests
 * compare its order after running frames. A probe's react function can also act or check inside a
 * hook. Since the journal goes on growing, a test empties it before the step it wants to observe.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public EngineTest {
protected:
    // Returns the entries and leaves the journal empty, so that the next call gives just what
    // happened in between.
    static std::vector<std::string> takeJournal() { return std::exchange(Probe::journal, {}); }
};

TEST_F(SceneTest, ALoadWakesAllThenEnablesAllThenStartsAll) {
    open(R"([{"name": "A", "Probe": {}, "children": [{"name": "Off", "active": false, "Probe": {}}]},
             {"name": "B", "Probe": {}}, {"name": "Idle", "Probe": {"enabled": false}}])");
    // Off is inactive and is not even woken. Idle has a disabled component, which is woken but
    // neither enabled nor started.
    EXPECT_THAT(takeJournal(),
                ElementsAre("A.wake", "B.wake", "Idle.wake", "A.enable", "B.enable", "A.start", "B.start"));
}

TEST_F(SceneTest, AnObjectMayDeactivateItselfWhileBeingEnabled) {
    open(R"([{"name": "A", "active": false, "Probe": {}, "children": [{"name": "B", "Probe": {}}]}])");
    find("A")->get<Probe>()->react = [](std::string_view hook) {
        // Runs in the middle of activating A and its child. B has been woken by then but is never
        // enabled, and neither of them starts.
        if (hook == "enable") find("A")->setActive(false);
    };
    find("A")->setActive(true);
    run();
    EXPECT_THAT(takeJournal(), ElementsAre("A.wake", "B.wake", "A.enable", "A.disable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndThenTakesTheWholeBatch) {
    open(R"([{"name": "A", "Probe": {}, "children": [{"name": "B", "Probe": {}}]}])");
    const Ref<Object> child = find("B");
    // The reference to B must be alive while A is disabled and dead when A gets its destroy hook,
    // although B's own hook comes later. So the whole batch dies before the first destroy hook.
    find("A")->get<Probe>()->react = [&](std::string_view hook) { EXPECT_EQ(bool(child), hook == "disable"); };
    takeJournal();
    find("A")->destroy();
    // destroy() only marks the object; the reference stays good until the frame ends.
    EXPECT_TRUE(child);
    run();
    EXPECT_THAT(takeJournal(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy"));
    EXPECT_THROW(child->setActive(true), DeadReference);
}

TEST_F(SceneTest, ASingleLoadReplacesAllButWhatIsKeptAndASecondIsHarmless) {
    // Lists the scenes by build index, so that the main scene's index plus one leads to "next"
    // below.
    content().mount("", Json::parse(R"({"project": {"scenes": ["test", "next"]}})"));
    addScene("stage", R"([{"name": "Stage", "Probe": {}}])");
    addScene("next", R"([{"name": "New", "Probe": {}}])");
    open(R"([{"name": "Old", "Probe": {}}, {"name": "Kept", "Probe": {}}])");
    find("Kept")->keepAcrossLoads();
    scenes().load("stage", LoadMode::additive);
    run();
    takeJournal();

    const SceneRequest request = scenes().load(scenes().main().buildIndex + 1);
    // Asked for while the first load is still pending. It has to finish too, but the journal shows
    // no second wake of Stage.
    const SceneRequest second = scenes().load("stage");
    EXPECT_FALSE(request.isDone());
    run(2);
    EXPECT_TRUE(request.isDone() && second.isDone());
    // The additive scene goes as well, and the old objects are destroyed before New wakes. Kept
    // has no entry, as it passes through the load untouched.
    EXPECT_THAT(takeJournal(), ElementsAre("Stage.disable", "Stage.destroy", "Old.disable", "Old.destroy", "New.wake",
                                           "New.enable", "New.start"));
    EXPECT_TRUE(find("Kept"));
}

TEST_F(SceneTest, AnUnknownSceneIsALoggedErrorAndChangesNothing) {
    open(R"([{"name": "A"}])");
    // The request must still complete, or code waiting for it would hang.
    const SceneRequest request = scenes().load("nowhere");
    run();
    EXPECT_TRUE(request.isDone() && find("A"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere")));
}

TEST_F(SceneTest, ACopyRefersToItsOwnChildrenAndToTheOriginalsNeighbours) {
    open(R"([{"name": "List", "Probe": {}, "children": [{"name": "Row", "children": [{"name": "Label"}],
               "Probe": {"other": "Label", "m_onPoke": [{"List:note": "poked"}, {"Label:setActive": false}]}}]},
             {"name": "Elsewhere"}])");
    // Label lies inside the copied row, so the copy's references move to its own Label. List lies
    // outside, so the copy still calls the original List, even under another parent.
    const Ref<Object> copy = instantiate(find("Row"), find("Elsewhere"));
    takeJournal();
    copy->get<Probe>()->m_onPoke.raise();
    EXPECT_EQ(copy->get<Probe>()->other, copy->child("Label"));
    EXPECT_FALSE(copy->child("Label")->isActive());
    EXPECT_TRUE(find("List")->child("Row/Label")->isActive());
    EXPECT_THAT(takeJournal(), ElementsAre("List.poked"));
}

TEST_F(SceneTest, EveryMistakeInAFileIsReportedWithARemedy) {
    std::vector<std::string> found;
    // With a list to fill, building goes on after a mistake and collects all five. The last one is
    // about "Twin", a name two objects share, so the reference is ambiguous.
    Scenes::build("bad", std::make_shared<Json>(Json::parse(R"([{"name": "Door", "Prbe": {}},
        {"Probe": {"numbr": 1}}, {"Probe": {"other": "Dor"}}, {"Probe": {"m_onPoke": ".:not"}},
        {"Probe": {"other": "Twin"}}, {"children": [{"name": "Twin"}]}, {"children": [{"name": "Twin"}]}])")),
                  &found);
    EXPECT_THAT(found, ElementsAre(HasSubstr(R"(did you mean "Probe"?)"), HasSubstr(R"(did you mean "number"?)"),
                                   HasSubstr(R"(did you mean "Door"?)"), HasSubstr(R"(did you mean "note"?)"),
                                   HasSubstr("name its parent too")));
}

TEST_F(SceneTest, ChangingParentsKeepsTheWorldPose) {
    open(R"([{"name": "Cart", "position": [1, 2, 3], "rotation": 90, "scale": 2},
             {"name": "Crate", "position": [1, 4, 1]}])");
    const Ref<Object> crate = find("Crate");
    crate->setParent(find("Cart"));
    // The crate lies (0, 2, -2) from the cart. Undoing the quarter turn gives (2, 0, -2), and the
    // scale of 2 halves x and y but not z.
    EXPECT_LT(glm::distance(crate->localPosition(), Vec3(1, 0, -2)), 1e-5);
    EXPECT_LT(glm::distance(crate->position(), Vec3(1, 4, 1)), 1e-5);
    // The crate keeps its size although its new parent has scale 2.
    EXPECT_EQ(crate->worldScale(), Vec3(1));
}

TEST_F(SceneTest, AStallCountsAsOneCappedFrame) {
    run();
    // Makes the next frame last 30 seconds, of which Time::delta() may report no more than the
    // cap.
    static_cast<SimulatedClock&>(service<Clock>()).frameSeconds = 30;
    run();
    EXPECT_FLOAT_EQ(Time::delta(), Time::longestDelta);
}

}  // namespace
}  // namespace engine

/*
 * Drives a scroll view by drag, wheel and gamepad and reads how far its content has moved. The
 * content hangs from the top edge, so its anchored y is 0 at the top and grows while scrolling
 * down, to 2000 - 400 = 1600 at the end. Each mouse step runs a frame, and fling and spring need
 * further frames after the release.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/UI/Button.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace engine {
namespace {

/// A view 400 high on a content of 2000 that is one large button.
class Scrolling : public InterfaceTest {
protected:
    Scrolling() {
        show(
            R"({"name": "View", "Box": {"size": 400}, "Clipper": {}, "ScrollView": {"content": "Content"}, "children": [
            {"name": "Content", "Box": {"anchor": "top-edge", "size": [0, 2000]}, "Image": {}, "Button": {}}]})");
    }

    static ScrollView& view() { return the<ScrollView>("View"); }
    static float scrolled() { return the<Box>("Content").anchoredPosition().y; }

    // Leaves the button held, so the caller can look at the drag before releasing.
    void dragUp(int steps, float step) {
        pressAt({0, 0});
        for (int i = 1; i <= steps; ++i) moveTo({0, static_cast<float>(i) * step});
    }
};

TEST_F(Scrolling, ADragTakesThePressAwayFromARowButATrembleDoesNot) {
    int clicks = 0;
    the<Button>("Content").onClick.listen(&view(), [&] { ++clicks; });
    // Eight units in all are still a tremble: nothing scrolls and the button keeps its click.
    dragUp(2, 4);
    release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scrolled(), 0);

    dragUp(5, 20);
    // Of the 100 units dragged, the first step of 20 goes to recognising the drag, and the content
    // follows the other four.
    EXPECT_NEAR(scrolled(), 80, 0.01);
    release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlingCoastsOnAndComesToAFullStop) {
    dragUp(10, 20);
    release();
    run(240);
    const float rest = scrolled();
    // The hand alone moved it less than 200, so the rest is coasting; one more frame must then
    // change nothing at all.
    EXPECT_GT(rest, 400);
    run();
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(Scrolling, APullPastTheEndResistsAndSpringsBack) {
    dragUp(10, -20);
    // Well short of the 200 units pulled, but clearly past the end.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
    release();
    run(60);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndOnlyActsOverTheView) {
    // The view reaches only 200 units from the middle, so this wheel turn is outside it. A
    // normalized position of 1 is the top and 0 the bottom.
    moveTo({500, 0});
    send(WheelEvent{{0, -1}});
    EXPECT_EQ(view().normalizedPosition().y, 1);
    moveTo({0, 0});
    send(WheelEvent{{0, -100}});
    EXPECT_EQ(scrolled(), 1600);
    EXPECT_EQ(view().normalizedPosition().y, 0);
}

TEST_F(Scrolling, AContentThatShrinksToFitReturnsToTheTop) {
    view().setVerticalNormalizedPosition(0.25F);
    // A quarter up from the bottom is 0.75 * 1600 from the top.
    EXPECT_EQ(scrolled(), 1200);
    the<Box>("Content").setHeight(100);
    run(60);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, AHeldDirectionStepsDownTheRowsKeepingThemInViewAndSubmitPressesOne) {
    // Replaces the scene of the constructor. Three rows of 100 in a view of 150 leave 150 to
    // scroll.
    show(R"({"name": "View", "Box": {"size": 150}, "ScrollView": {"content": "Content"}, "children": [
        {"name": "Content", "Box": "top-edge", "VerticalLayout": {"fit": true}, "children": [
            {"name": "First", "Box": {"size": 100}, "Button": {}},
            {"Box": {"size": 100}, "Button": {}},
            {"name": "Last", "Box": {"size": 100}, "Button": "Last:destroy"}]}]})");
    the<Button>("First").select();
    send(GamepadChangeEvent{true});
    // Never released, so the step repeats. The second row ends at 200 and needs a scroll of 50;
    // the last ends at 300 and needs 150.
    send(GamepadButtonEvent{GamepadButton::DpadDown, 1});
    run(20);
    EXPECT_NEAR(scrolled(), 50, 0.01);
    run(20);
    EXPECT_NEAR(scrolled(), 150, 0.01);
    send(GamepadButtonEvent{GamepadButton::East, 1});
    EXPECT_FALSE(find("Last"));
}

}  // namespace
}  // namespace engine

/*
 * Checks what the pointer hits, who receives a click and where a directional step leads. Scenes
 * are laid out in canvas units from the middle of the screen; the inherited mouse helpers push
 * device events and run a frame after each, while hitsAt() asks the EventSystem directly. Clicks
 * are counted by a listener on the button, so that a press which is refused or cancelled leaves
 * the count as it was.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Render/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterfaceEvents : public InterfaceTest {
protected:
    // Gives the names in the order raycast() reports them, front first. No frame is run, so a flag
    // changed just before must already have its effect.
    static std::vector<std::string> hitsAt(Vec2 point) {
        std::vector<Ref<Object>> hits;
        service<EventSystem>().raycast(onScreen(point), hits);
        std::vector<std::string> names;
        for (const Ref<Object>& hit : hits) names.push_back(hit->name);
        return names;
    }

    void countClicksOn(std::string_view name) {
        the<Button>(name).onClick.listen(&the<Button>(name), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(InterfaceEvents, RaysHitFrontToBackAndRespectClipping) {
    // Window clips to 100 units either way, but Popup has a Foreground and escapes it. Row is hit
    // although wholly transparent, Icon has declined rays, and Flat has no width. Turned is 400 by
    // 20 on its side, so it reaches 200 up and only 10 sideways: (0, 150) meets it, (150, 0) does
    // not.
    show(R"({"name": "Window", "Box": {"size": 200}, "Clipper": {}, "children": [
                {"name": "Popup", "Box": {"size": 600}, "Image": {}, "Foreground": {}},
                {"name": "Row", "Box": {"size": 600}, "Image": {"color": "#00000000"}},
                {"name": "Icon", "Image": {"raycastTarget": false}},
                {"name": "Flat", "scale": [0, 1], "Image": {}}]},
            {"name": "Turned", "rotation": 90, "Box": {"size": [400, 20]}, "Shape": {}})");
    EXPECT_THAT(hitsAt({0, 0}), ElementsAre("Popup", "Turned", "Row"));
    EXPECT_THAT(hitsAt({0, 150}), ElementsAre("Popup", "Turned"));
    EXPECT_THAT(hitsAt({150, 0}), ElementsAre("Popup"));
}

TEST_F(InterfaceEvents, GroupsCombineUpwardsUntilOneIgnoresItsParents) {
    // The object between Root and Panel has no group, so Root's settings must pass through it to
    // reach the button.
    show(R"({"name": "Root", "CanvasGroup": {"alpha": 0}, "children": [{"children": [
                {"name": "Panel", "CanvasGroup": {}, "Image": {}, "Button": {}}]}]})");
    countClicksOn("Panel");
    clickAt({0, 0});
    EXPECT_EQ(clicks, 1) << "alpha 0 alone still takes clicks";

    the<CanvasGroup>("Root").interactable = false;
    clickAt({0, 0});
    EXPECT_EQ(clicks, 1);
    // A group that is not interactable refuses the click but still stops the pointer from reaching
    // what lies behind.
    EXPECT_TRUE(service<EventSystem>().isPointerOverInterface());

    the<CanvasGroup>("Root").blocksRaycasts = false;
    EXPECT_THAT(hitsAt({0, 0}), IsEmpty());
    EXPECT_THAT(service<Renderer>().compose().vertices, IsEmpty());

    // Panel now leaves Root's three settings aside: it is drawn, can be hit and takes clicks
    // again.
    the<CanvasGroup>("Panel").ignoreParentGroups = true;
    clickAt({0, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(service<Renderer>().compose().vertices.empty());
}

TEST_F(InterfaceEvents, AClickBeginsAndEndsOnTheSameButton) {
    show(R"({"name": "Button", "Box": {"size": 200}, "Image": {}, "Button": {}, "children": [
                {"name": "Part", "Box": {"size": 50}, "Image": {}}]})");
    countClicksOn("Button");
    const struct {
        Vec2 from, to;
        int clicks;
    } cases[]{{{0, 0}, {80, 80}, 1}, {{0, 0}, {300, 0}, 0}, {{300, 0}, {0, 0}, 0}};
    for (const auto& each : cases) {
        clicks = 0;
        pressAt(each.from);
        moveTo(each.to);
        release();
        EXPECT_EQ(clicks, each.clicks) << each.from.x << " to " << each.to.x;
    }

    // The count is still 0 from the last case. A button destroyed between press and release must
    // not be clicked, nor trip up the release.
    pressAt({0, 0});
    find("Button")->destroy();
    run();
    release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceEvents, AStepKeepsToItsRowAndPassesOverWhatCannotBeUsed) {
    // Above is nearer to Start than InRow, about 277 units against 500, yet a step to the right
    // stays in the row; the 20 units by which InRow is higher do not take it out.
    show(R"({"name": "Start", "Box": {"size": 100}, "Button": {}},
            {"name": "Off", "Box": {"size": 100, "at": [120, 0]}, "Button": {"interactable": false}},
            {"name": "Hidden", "Box": {"size": 100, "at": [240, 0]}, "Button": {}, "CanvasGroup": {"shown": false}},
            {"name": "Above", "Box": {"size": 100, "at": [120, 250]}, "Button": {}},
            {"name": "InRow", "Box": {"size": 100, "at": [500, 20]},
             "Button": {"navigation": {"mode": "Explicit", "right": "Start"}}})");
    const auto neighbour = [](std::string_view from, MoveDirection direction) {
        const Selectable* found = the<Button>(from).findNeighbour(direction);
        return found ? found->object().name : "";
    };
    EXPECT_EQ(neighbour("Start", MoveDirection::Right), "InRow");
    EXPECT_EQ(neighbour("Start", MoveDirection::Up), "Above");
    EXPECT_EQ(neighbour("Start", MoveDirection::Down), "");
    EXPECT_EQ(neighbour("InRow", MoveDirection::Right), "Start");
    // Explicit navigation has only the directions it names; it does not fall back to searching,
    // which could have found Start.
    EXPECT_EQ(neighbour("InRow", MoveDirection::Left), "");
}

}  // namespace
}  // namespace engine

/*
 * Checks where boxes and layouts end up, mostly as left, bottom, right and top in canvas units
 * from the middle of the screen. The canvas is 1920 by 1080 at first, so its sides are at -960,
 * -540, 960 and 540. Most tests change something and call run() before measuring again, since
 * layouts follow in a frame.
 */
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Text.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace engine {
namespace {

using Sides = std::array<int, 4>;
using Layouts = InterfaceTest;

TEST_F(Layouts, TheShortFormsOfABox) {
    // Margins go left, bottom, right, top: [10, 20, 30, 40] turns 960 on the right into 930 and
    // 540 at the top into 500. An anchor named after a corner also sets the pivot, so "top-left"
    // at [20, -20] puts the box's own top left corner at (-940, 520). Along an edge, a size of 0
    // means the full width less the margins.
    const std::pair<std::string, Sides> cases[]{
        {R"("fill")", {-960, -540, 960, 540}},
        {R"({"margin": [10, 20, 30, 40]})", {-950, -520, 930, 500}},
        {R"({"size": [200, 100], "at": [10, 0]})", {-90, -50, 110, 50}},
        {R"({"anchor": "top-left", "at": [20, -20], "size": [200, 80]})", {-940, 440, -740, 520}},
        {R"({"anchor": "top-right", "margin": 20, "size": 100})", {840, 420, 940, 520}},
        {R"({"anchor": "bottom-edge", "margin": 40, "size": [0, 96]})", {-920, -500, 920, -404}},
        {R"({"anchor": [0, 0, 0.5, 1], "pivot": [0, 0], "margin": 10})", {-950, -530, -10, 530}},
    };
    for (const auto& [box, sides] : cases) {
        // The parent has no Box, so the child has to find the canvas as its frame.
        show(R"({"name": "Boxless", "children": [{"name": "It", "Box": )" + box + "}]}");
        EXPECT_EQ(sidesOf("It"), sides) << box;
    }
}

TEST_F(Layouts, AnOffsetMovesOneCornerOnly) {
    show(R"({"name": "Bar", "Box": {"margin": 40}})");
    // Offsets count from the anchors, here the canvas corners: the top right goes to (960 + 0, 540
    // - 540) and the bottom left stays.
    the<Box>("Bar").setOffsetMax({0, -540});
    EXPECT_EQ(sidesOf("Bar"), (Sides{-920, -500, 960, 0}));
    the<Box>("Bar").setOffsetMin({960, 0});
    EXPECT_EQ(sidesOf("Bar"), (Sides{0, -540, 960, 0}));
}

TEST_F(Layouts, TheReferenceResolutionFitsAScreenOfAnyShape) {
    show(R"({"name": "Corner", "Box": {"anchor": "top-right", "size": 100}})");
    // The smaller ratio to 1920 by 1080 sets the scale. For 960 by 720 that is 0.5 and not 0.67,
    // so the canvas becomes 1920 by 1440 and grows in height only.
    for (const auto& [screen, canvas] :
         {std::pair<Vec2, Vec2>{{960, 720}, {1920, 1440}}, {{1280, 540}, {2560, 1080}}}) {
        Screen::setResolution({saturate(screen.x), saturate(screen.y), 60});
        run();
        EXPECT_EQ(the<Box>("Canvas").size(), canvas);
        const Vec2 corner = the<Canvas>("Canvas").camera->worldToScreen(the<Box>("Corner").worldRect().max());
        EXPECT_NEAR(glm::distance(corner, screen), 0, 0.01);
    }
}

TEST_F(Layouts, NestedLinesFollowTheirChildrenWithinTheFrame) {
    show(R"({"name": "List", "Box": {"anchor": "top", "size": [400, 0]},
             "VerticalLayout": {"padding": 10, "spacing": 5, "stretch": true, "fit": true}, "children": [
        {"name": "Rack", "VerticalLayout": {"stretch": true, "fit": true}, "children": [
            {"name": "First", "Box": {"size": 100}},
            {"name": "Note", "Text": {"text": "One line", "size": 100}, "TextFitter": {}}]},
        {"name": "Last", "Box": {"size": 50}, "HorizontalLayout": {"share": true, "spacing": 20}, "children": [
            {"Box": {"size": 10}}, {"name": "Half", "Box": {"size": 10}}]}]})");
    the<Text>("Note").setText("One");
    run();
    // The height of 305 is padding 20, spacing 5, Last 50 and Rack 230, of which the line of text
    // takes 130. Half gets (380 - 20) / 2 = 180 in width.
    EXPECT_EQ(sidesOf("List"), (Sides{-200, 235, 200, 540}));
    EXPECT_EQ(sidesOf("Half"), (Sides{10, 265, 190, 275}));

    // An inactive child takes no room: Rack is now two lines, 260.
    find("First")->setActive(false);
    the<Text>("Note").setText("One\nTwo");
    run();
    EXPECT_EQ(sidesOf("Last"), (Sides{-190, 215, 190, 265}));

    find("Last")->setSiblingIndex(0);
    find("Note")->destroy();
    run();
    EXPECT_EQ(sidesOf("Last"), (Sides{-190, 480, 190, 530}));
    // Rack is empty but still counts as a child: 10 + 50 + 5 + 0 + 10.
    EXPECT_EQ(the<Box>("List").size().y, 75);
}

TEST_F(Layouts, AGridWrapsAtItsWidthAndFollowsItsCellSize) {
    show(R"({"name": "Grid", "Box": {"anchor": "top-left", "size": [230, 0]},
             "GridLayout": {"cellSize": 100, "spacing": 10, "padding": 10, "fit": true},
             "children": [{"Box": {}}, {"Box": {}}, {"name": "Third", "Box": {}}]})");
    // Two cells fill the width exactly, 10 + 100 + 10 + 100 + 10 = 230, so the third wraps to a
    // second row.
    EXPECT_EQ(sidesOf("Third"), (Sides{-950, 320, -850, 420}));
    EXPECT_EQ(the<Box>("Grid").size(), Vec2(230, 230));

    the<GridLayout>("Grid").setCellSize({50, 50});
    run();
    // Three cells of 50 with their gaps need 170 of the 210 inside the padding, so all are in one
    // row.
    EXPECT_EQ(sidesOf("Third"), (Sides{-830, 480, -780, 530}));
    EXPECT_EQ(the<Box>("Grid").size(), Vec2(230, 70));
}

}  // namespace
}  // namespace engine

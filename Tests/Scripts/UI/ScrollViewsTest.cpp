/*
 * Moves two scrolling views by drag, wheel and direct calls, and checks the page index or content
 * position that results. openView shows the named view and runs a frame before handing it out. The
 * reel has five pages, 0 to 4, so each page is 0.25 of its normalized position.
 */
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/UI/Widgets/UndraggableScrollRect.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

template <class View>
Ref<View> openView(Game& game, std::string_view name) {
    game.open("controls");
    game.find(name)->setActive(true);
    game.run();
    return game.get<View>(name);
}

TEST_P(PlayByEveryHand, ADraggedReelSettlesOnTheNearestPage) {
    const auto reel = openView<ScrollSnapSelector>(game, "Reel");
    // 480 / 200 is 2.4 pages, so page 2 is nearest, and 2 / 4 gives the position 0.5.
    game.drag("Reel", {0, -480});  // A page is 200 high.
    EXPECT_EQ(reel->vIndex, 2);
    game.wait(1);
    EXPECT_FLOAT_EQ(reel->normalizedPosition().y, 0.5F);
}

TEST_F(Play, TheWheelTurnsTheReelUnderThePointerOnePageAtATime) {
    const auto reel = openView<ScrollSnapSelector>(game, "Reel");
    int changes = 0;
    reel->m_onChangeIndexEvent.listen(reel.get(), [&] { ++changes; });

    // Neither turn may count: the first is made over another object, the second would go back from
    // page 0.
    game.turnWheel("Crate", 1);
    game.turnWheel("Reel", -1);
    EXPECT_EQ(changes, 0);
    // Three notches in one turn still move a single page, so the target is 0.25.
    game.turnWheel("Reel", 3);
    game.run();
    EXPECT_NEAR(reel->normalizedPosition().y, 0.25F / 6, 0.001F) << "It closes a sixth of the way each frame.";
    for (int notch = 0; notch < 6; ++notch) game.turnWheel("Reel", 1);
    EXPECT_EQ(reel->vIndex, 4);
    // One change came from the big turn and three from the six notches after it; the rest meet the
    // last page and raise no event.
    EXPECT_EQ(changes, 4);

    reel->vIndex = 3;
    // Setting vIndex alone leaves the view where it is; this call brings it to page 3 without the
    // gradual approach.
    reel->initPosition();
    game.run();
    EXPECT_FLOAT_EQ(reel->normalizedPosition().y, 0.75F);

    // 0.625 * 4 is 2.5 and goes to 2, while 0.875 * 4 is 3.5 and goes to 4.
    for (const auto [halfway, page] : {std::pair(0.625F, 2), std::pair(0.875F, 4)}) {
        reel->setVerticalNormalizedPosition(halfway);
        reel->UpdateIndex();
        EXPECT_EQ(reel->vIndex, page) << "Halves go to the even page.";
    }
}

TEST_F(Play, ADragThatIsSwitchedOffAndOnGoesOnFromWhereTheFingerIs) {
    const auto chart = openView<UndraggableScrollRect>(game, "Chart");
    const Vec2 start = game.positionOf("Chart");
    game.pressAt(start);
    game.moveTo(start + Vec2(50, 0));
    const float before = chart->content->anchoredPosition().x;

    chart->setIsDraggable(false);
    game.moveTo(start + Vec2(150, 0));
    EXPECT_EQ(chart->content->anchoredPosition().x, before);
    chart->setIsDraggable(true);
    game.moveTo(start + Vec2(180, 0));
    // The 100 moved while dragging was off must not be made up for: the content follows the last
    // 30 and does not jump by 130.
    EXPECT_NEAR(chart->content->anchoredPosition().x, before + 30, 0.1F);
}

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Opens the map during play and checks what it shows: the area and floor the cart is in, the lamp
 * that marks it, and the places found so far. What was found lives in the play and must outlast a
 * relaunch, while zoom and drag last only until the map is opened again. The tests read the screen
 * and, where that says too little, the fields of UIMapView.
 */
#include "Engine/Core/Strings.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using engine::Vec2;

Vec2 lampPosition(const Game& game) { return game.get<engine::Box>("MapView/Lamp")->anchoredPosition(); }

TEST_P(PlayByEveryHand, TheMapFollowsTheCartAndRemembersWhatItFound) {
    game.continueIn("quay", 1);
    game.tap("Trap");
    steps::readOn(game);
    // The trap counts as found although the answer is no: after the relaunch it is on the map and
    // the count is 1.
    steps::answer(game, false);
    game.drive("down");
    game.tap("LeftPanel/Map");
    EXPECT_EQ(game.textOf("MapView/Areas"), "Quay\nReed Pier");
    EXPECT_EQ(game.textOf("MapView/Floor"), "1\nWaterline");
    EXPECT_EQ(lampPosition(game), Vec2(290, -755));
    EXPECT_FALSE(game.isShown("MapView/Mainspring"));
    game.tap("MapView/Close");
    EXPECT_FALSE(game.isShown("MapView"));

    // The relaunch drops what was only in memory, so the trap shown below has to come from the
    // save.
    game.relaunch();
    game.open("System");
    game.waitForStage("quay");
    game.tap("LeftPanel/Map");
    EXPECT_EQ(game.textOf("MapView/Floor"), "2\nStreet");
    EXPECT_TRUE(game.isShown("MapView/trap_quay"));
    EXPECT_FALSE(game.isShown("MapView/trap_reed"));
    EXPECT_EQ(UIMapView::instance->bindouUsedCount, 1);
}

TEST_F(Play, TheMapCallsAPlaceByTheNameOnItsBanner) {
    using enum engine::SystemLanguage;
    for (const engine::SystemLanguage language : {English, Japanese, French, ChineseSimplified, ChineseTraditional}) {
        // The language is set before the stage is entered, so that the banner and the map are both
        // filled in it.
        Universe::setLanguage(language);
        for (const char* stage : {"boarding_hall", "picture_house"}) {
            SCOPED_TRACE(fmt::format("{} in language {}", stage, static_cast<int>(language)));
            game.continueIn(stage);
            game.waitUntilShown("StageName");
            // The banner goes away by itself, so its text is taken before the map is opened. Lower
            // case on both sides leaves capitals out of the comparison.
            const std::string banner = engine::toLower(game.textOf("StageName"));
            game.tap("LeftPanel/Map");
            // The banner may add an article: "The Boarding House" is "Boarding House" on the map.
            EXPECT_TRUE(banner.ends_with(engine::toLower(game.textOf("MapView/Areas")))) << banner;
            game.tap("MapView/Close");
        }
    }
}

TEST_F(Play, TheMapsLampBlinksBetweenStops) {
    game.continueIn("quay");
    const auto lamp = game.get<engine::Image>("MapView/Lamp");
    game.tap("navi_arrow_east");
    game.waitUntil("the lamp dims", [&] { return lamp->alpha() < 0.5F; }, 1);
    game.waitUntil("the cart arrives", [&] { return game.stop() == "pump"; });
    // The last blink gets time to fade out. Thirty frames are then checked in a row, because a
    // single look could fall on the bright moment of a lamp that still blinks.
    game.wait(1);
    for (int frame = 0; frame < 30; ++frame, game.run()) ASSERT_EQ(lamp->alpha(), 1);
}

TEST_F(Play, TheMapsLampAlsoBlinksAfterAnArrowThatJumps) {
    game.continueIn("siding");
    game.drive("up");
    const auto lamp = game.get<engine::Image>("MapView/Lamp");
    // This arrow jumps instead of driving, so any dimming at all is enough here, where the drive
    // above has to bring the lamp below half.
    game.tap("navi_arrow_back");
    game.waitUntil("the lamp dims", [&] { return lamp->alpha() < 1; }, 1);
}

TEST_F(Play, PinchingZoomsTheMapAboutTheFingersUntilItIsOpenedAgain) {
    game.continueIn("market", 3, {.items = {{"mainspring", 1}}});
    game.tap("LeftPanel/Map");
    EXPECT_TRUE(game.isShown("MapView/Mainspring"));
    const auto lamp = game.get<engine::Box>("MapView/Lamp");
    const Vec2 unzoomed = lamp->worldCenter();

    // Fingers that go from 100 to 200 apart double the scale. The pinch is centred on the lamp, so
    // the lamp itself must hardly move.
    game.pinch("MapView/Lamp", 100, 200);
    EXPECT_NEAR(UIMapView::instance->scale, 2, 0.01F);
    EXPECT_NEAR(game.find("Areas/market")->localScale.x, 2, 0.01F);
    EXPECT_LT(glm::distance(lamp->worldCenter(), unzoomed), 5);
    game.drag("MapView/Frame", {-100, 0});
    EXPECT_LT(lamp->worldCenter().x, unzoomed.x - 50);
    // From 50 to 400 would be eight times the present scale, which the range cuts off at its
    // maximum.
    game.pinch("MapView/Frame", 50, 400);
    EXPECT_EQ(UIMapView::instance->scale, UIMapView::instance->rangeScale.max);

    game.press(engine::GamepadButton::South);
    game.tap("LeftPanel/Map");
    // Opening the map again undoes both the drag and the zoom, so the lamp is back at the place
    // measured first.
    EXPECT_LT(glm::distance(lamp->worldCenter(), unzoomed), 1);
}

TEST_F(Play, TheLastPlaceFoundCompletesTheMap) {
    game.continueIn("quay");
    UIMapView& map = *UIMapView::instance;
    // Every area of the map except the loft is marked as unlocked by hand. The places include one
    // named twice and one that is unknown, and the map must still count as incomplete until the
    // drive up reaches the loft.
    game.play().areaUnlocked.clear();
    for (const auto& area : map.areaRoot->object().children())
        if (area->name != "loft") game.play().areaUnlocked.push_back(area->name);
    for (const char* place : {"trap_quay", "trap_quay", "trap_reed", "trap_deep", "unknown"}) map.onUseBindou(place);
    for (const char* place : {"fish_reed", "fish_deep"}) map.onUseFishing(place);
    EXPECT_FALSE(map.checkComplete());
    game.drive("up");
    game.waitForText("Every Street");
}

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Trades with the shopkeepers through the bag and the trade panel, then checks the limits on a
 * trade one by one. A shop row names what is given, what is got and a rate. The largest quantity
 * follows from the purse, the stock held, the room left in a stack and whether the item is known.
 * The first tests go through the sellers and their menus, while the test of limits opens UIBarter
 * directly with shops of a single row. Further tests cover the held step buttons, the D-pad and a
 * stage that changes during a trade.
 */
#include "Engine/Script/Variables.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/UIBarter.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;

// The starting stop in the market, from which the Grocer and the Collector can be tapped without
// driving.
constexpr int byTheStalls = 3;

// Leaves the shop open with the greeting read, so a caller can tap a row straight away.
void visitTheGrocer(Game& game, const Progress& progress = {}) {
    game.continueIn("market", byTheStalls, progress);
    game.tap("Grocer");
    readOn(game);
}

// Compares with the colour the inventory itself uses, so a change of shade does not break the
// tests.
bool isRed(const Game& game, const std::string& label) {
    return game.get<engine::Text>(label)->color == Inventory::instance->dontEnoughMoneyColor;
}

TEST_P(PlayByEveryHand, TheGrocerExplainsAndSells) {
    visitTheGrocer(game);
    // The shop is shown in the bag, so the button that opens the bag is out of reach until the
    // shop is closed.
    EXPECT_FALSE(game.canPress("LeftPanel/Bag"));
    tapRow(game, "oil");
    game.tap("Trade/Explain");
    EXPECT_TRUE(game.shows("free-range clocks"));
    game.tap("Trade/Next");
    game.tap("Trade/Close");

    trade(game, "gas_can", 3);
    trade(game, "alum");
    EXPECT_EQ(game.countOf("gas_can"), 3);
    EXPECT_EQ(game.countOf("alum"), 1);
    EXPECT_EQ(game.play().stamp, 45);
    tapRow(game, "alum");
    // Tapping the row of an item with no room left opens no trade at all.
    EXPECT_FALSE(game.isShown("Trade")) << "one is all that fits";

    closeBag(game);
    game.drive("east");
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

TEST_P(PlayByEveryHand, TheCollectorBuysAndBarters) {
    game.continueIn("market", byTheStalls, {.items = {{"frog_small", 6}}});
    game.tap("Collector");
    // The first choice sells for stamps and the second barters. Two frogs at 10 each raise 100 to
    // 120.
    choose(game, 1);
    trade(game, "frog_small", 2);
    EXPECT_EQ(game.play().stamp, 120);
    closeBag(game);

    game.tap("Collector");
    choose(game, 2);
    trade(game, "frog_small", 4);
    // Each frog brings three keys, so four bring 12. That was the last of the frogs, and their row
    // goes with them.
    EXPECT_EQ(game.countOf("bait_key"), 12);
    EXPECT_FALSE(game.tryFind(rowOf("frog_small")));
}

TEST_F(Play, TheMechanicAndTheProjectionistKeepShopsToo) {
    const std::tuple<std::string, std::string, int, std::string> shops[]{
        {"workshop", "Mechanic", 3, "tank_4"},
        {"picture_house", "Projectionist", 2, "cylinder_waltz"},
    };
    for (const auto& [stage, seller, choice, item] : shops) {
        game.relaunch();
        // The first meeting is marked as done, so the choices come up at the first tap.
        game.continueIn(stage, 0, {.variables = {{stage + "|met", 1}}});
        game.tap(seller);
        choose(game, choice);
        trade(game, item);
        closeBag(game);
        EXPECT_EQ(game.countOf(item), 1);
        game.run(3);
        // The seller must answer again, which fails if the closed shop leaves a cover or a running
        // script behind.
        EXPECT_TRUE(game.canPress(seller));
    }
}

TEST_F(Play, TheDPadFindsItsWayThroughAPageAndATrade) {
    using enum engine::GamepadButton;
    const auto press = [&](std::initializer_list<engine::GamepadButton> buttons) {
        for (const auto button : buttons) game.press(button);
    };
    game.use(Hand::gamepad);
    game.continueIn("market", byTheStalls);
    tapInBag(game, "letter");
    // Walks from the letter's text to the button that turns the page, and presses it.
    press({DpadRight, DpadDown, East});
    EXPECT_TRUE(game.shows("No sender"));
    game.tap("ItemInfo/Close");
    closeBag(game);

    game.tap("Grocer");
    readOn(game);
    tapRow(game, "oil");
    // One is the least that can be traded, so this changes no quantity; it gives the walk below a
    // known starting button.
    game.tap("Trade/Fewer");
    // Two steps right lead to the other step button, which raises the quantity to 2, and the one
    // below makes the deal.
    press({DpadRight, DpadRight, East, DpadDown, East});
    EXPECT_EQ(game.countOf("oil"), 2);
}

TEST_F(Play, APriceBeyondThePurseIsRedAndCannotBePaid) {
    visitTheGrocer(game, {.stamps = 100});
    EXPECT_FALSE(isRed(game, rowOf("trap_l") + "/count"));
    EXPECT_TRUE(isRed(game, rowOf("trap_xl") + "/count"));
    tapRow(game, "trap_xl");
    EXPECT_EQ(game.get<engine::Text>("Give/Count")->text(), "160");
    EXPECT_TRUE(isRed(game, "Give/Count"));
    // Too dear an item may be looked at but not bought: the panel opens at 160 against a purse of
    // 100, with its deal button off.
    EXPECT_FALSE(game.canPress("Trade/Deal"));

    // Cancel goes back one level, so the trade closes and the shop behind it stays open.
    game.press(engine::GamepadButton::South);
    EXPECT_FALSE(game.isShown("Trade"));
    EXPECT_TRUE(Inventory::instance->isOpen);
}

TEST_F(Play, AHeldStepButtonRepeatsAfterAPause) {
    visitTheGrocer(game);
    tapRow(game, "bait_screw");
    const auto slider = game.get<engine::Slider>("Trade");
    game.pressAt(game.positionOf("Trade/More"));
    game.wait(0.4F);
    // The press itself has made one step, from 1 to 2. After 0.4 seconds the repeating has not
    // begun, and 0.3 seconds later it has passed 10.
    EXPECT_EQ(slider->value(), 2);
    game.wait(0.3F);
    game.release();
    const float reached = slider->value();
    EXPECT_GT(reached, 10);
    game.wait(1);
    EXPECT_EQ(slider->value(), reached);

    game.tap("Trade/Fewer");
    game.wait(0.3F);
    // The earlier tap and this press together span more than the pause. If the pause were counted
    // from the tap, repeating would have begun; instead each takes off just one.
    game.pressAt(game.positionOf("Trade/Fewer"));
    game.wait(0.4F);
    game.release();
    EXPECT_EQ(slider->value(), reached - 2) << "a second press has a pause of its own";
    game.drag("Trade/Quantity", {600, 0});
    // At the far end of the slider the price is the whole purse of 100 stamps.
    EXPECT_EQ(game.get<engine::Text>("Give/Count")->text(), "100");
}

TEST_F(Play, TheYomeHearsOfTheTeaOnceSheIsHomeOrTheStoryIsOver) {
    visitTheGrocer(game);
    // Each row is the chapter, whether she is home, and the value expected. Chapter 5 gives 0
    // while she is away and 1 once she is home; chapter 11 gives 1 even with her away. The 0
    // expected for chapter 4, after a 1, shows that each trade writes the value afresh.
    for (const auto [chapter, isHome, heard] : {std::array{5, 0, 0}, {5, 1, 1}, {4, 0, 0}, {11, 0, 1}}) {
        engine::globals().set("Chapter", chapter);
        game.play().saveScriptVal("home|yome", isHome);
        trade(game, "tea");
        // The default of -1 tells a value that was not written from a written 0.
        EXPECT_EQ(game.play().loadScriptVal("yome|tea", -1), heard) << chapter;
    }
}

TEST_F(Play, TheShopStaysBehindWhenItsStageGoes) {
    visitTheGrocer(game);
    tapRow(game, "oil");
    game.tap("Trade/Explain");
    // The move comes while the explanation is open over the trade, so several layers have to be
    // cleared at once.
    GameSystem::moveStage("home_desk", 0);
    game.waitForStage("home_desk");
    EXPECT_FALSE(game.isShown("Trade"));
    EXPECT_FALSE(Inventory::instance->isOpen);
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

TEST_F(Play, ATradeIsLimitedByPurseStockRoomAndCatalogue) {
    enum Kind { buy, sell, barter };
    game.continueIn("market", 0, {.items = {{"oil", 7}, {"frog_small", 5}}, .stamps = 500});
    // Opens a shop of one row without a seller. The panel is opened by the item the player taps,
    // which is the one received when buying and the one handed over otherwise.
    const auto offer = [](Kind kind, const ShopItemDataSet& row) {
        ShopItemList shop;
        shop.isBarter = kind == barter;
        shop.isPlayerSelling = kind == sell;
        shop.list = {row};
        UIBarter::instance->open(shop, kind == buy ? row.toItemID : row.fromItemID);
    };
    const int stamps = ItemDataSet::stampID, frog = Game::itemID("frog_small"), oil = Game::itemID("oil"), unknown = 7;
    // Each case gives the kind, the row and the largest quantity. 500 stamps at 120 buy 4 frogs,
    // but only 2 oil, since 7 are held and 9 fit. At three oil per frog not even one trade fits.
    // Selling one frog for 5,000,000 still fits the purse, while two would pass its limit. The
    // rates of 2,000,000,000 would overflow a 32-bit int when multiplied, and must come out as 0.
    // So do a price of 0 and an unknown item.
    const std::tuple<Kind, ShopItemDataSet, int> cases[]{
        {buy, {stamps, frog, 120}, 4},
        {buy, {stamps, oil, 120}, 2},
        {buy, {stamps, frog, 0}, 0},
        {buy, {stamps, unknown, 1}, 0},
        {barter, {frog, unknown, 1}, 0},
        {barter, {frog, oil, 1}, 2},
        {barter, {frog, oil, 3}, 0},
        {barter, {frog, oil, 2'000'000'000}, 0},
        {sell, {frog, 0, 30}, 5},
        {sell, {frog, 0, 5'000'000}, 1},
        {sell, {frog, 0, 2'000'000'000}, 0},
    };
    for (const auto& [kind, row, largest] : cases) {
        offer(kind, row);
        EXPECT_EQ(UIBarter::instance->slider->maxValue(), largest) << row.toItemID;
        EXPECT_EQ(game.canPress("Trade/Deal"), largest > 0) << row.toItemID;
    }

    // Asks for three whatever the limit is, since the quantity starts at 1 and goes up twice.
    // Where fewer are possible, the deal must be made for the limit.
    const auto tradeThree = [&](Kind kind, const ShopItemDataSet& row) {
        offer(kind, row);
        for (int more = 1; more < 3; ++more) game.tap("Trade/More");
        game.tap("Trade/Deal");
    };
    tradeThree(sell, {frog, stamps, 5'000'000});
    // One frog was sold instead of three: 500 plus 5,000,000.
    EXPECT_EQ(game.play().stamp, 5'000'500);
    tradeThree(barter, {frog, oil, 1});
    EXPECT_EQ(game.countOf("oil"), 9);
    // Of five frogs one was sold and two were bartered, the oil having reached its full stack of
    // 9.
    EXPECT_EQ(game.countOf("frog_small"), 2);
}

TEST_F(Play, TheCollectorTakesOnlyWhatHerStampsAndTacklePayFor) {
    game.continueIn(
        "market", byTheStalls,
        {.items = {{"frog_small", 5}, {"frog_middle", 3}, {"trap_white", 8}, {"bait_key", 97}}, .stamps = 9'999'975});
    game.tap("Collector");
    choose(game, 1);
    trade(game, "frog_small", 5);
    // Five are asked for, but at 10 stamps each only two fit: 9,999,975 becomes 9,999,995, and a
    // third would pass the limit. Three frogs stay.
    EXPECT_EQ(game.play().stamp, 9'999'995);
    EXPECT_EQ(game.countOf("frog_small"), 3);
    closeBag(game);

    game.tap("Collector");
    choose(game, 2);
    trade(game, "frog_middle", 3);
    // One trap more fills the stack, so one frog goes and two stay.
    EXPECT_EQ(game.countOf("trap_white"), 9);
    EXPECT_EQ(game.countOf("frog_middle"), 2);
    tapRow(game, "frog_middle");
    EXPECT_FALSE(game.isShown("Trade")) << "the white traps are a full stack";

    tapRow(game, "frog_small");
    // Unlike the full stack above, 97 keys leave some room, so the trade opens. One frog brings
    // three keys, though, and 100 is too many; the amount to be received turns red and the deal is
    // off.
    EXPECT_FALSE(game.canPress("Trade/Deal")) << "three keys would not fit";
    EXPECT_TRUE(isRed(game, "Get/Count"));
    game.tap("Trade/Close");
    EXPECT_EQ(game.countOf("frog_small"), 3);
    EXPECT_EQ(game.countOf("bait_key"), 97);
}

}  // namespace
}  // namespace Kelvara::tolvane

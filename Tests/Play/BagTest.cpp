/*
 * Plays the bag through its windows: using items, reading pages, answering questions, listing a
 * catch, and running buffs and music box pieces. The tests continue a save in the market, act
 * through the shared steps or call the inventory and game system directly, and then look at the
 * windows, the player's values and the sound. Pages and questions open over the bag and hold it
 * meanwhile, so many checks ask whether it can be used again afterwards. Pieces also mute the
 * town's music, which has to come back however they end.
 */
#include "Engine/Audio/Clip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/UIItemInfo.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Scripts/Utils/SoundLibrary.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using engine::GamepadButton;

TEST_P(PlayByEveryHand, TheLetterIsReadAndTheTeaDrunk) {
    game.continueIn("market", 0, {.ego = 30});
    tapInBag(game, "letter");
    EXPECT_FALSE(game.isShown("Tabs/fishing"));
    EXPECT_FALSE(game.canPress("ItemInfo/Previous"));
    game.tap("ItemInfo/Next");
    EXPECT_TRUE(game.shows("No sender"));
    EXPECT_FALSE(game.canPress("ItemInfo/Next"));
    game.tap("ItemInfo/Close");

    // Read just before the tea, so that the check at the end measures only what drinking it adds.
    const float ego = game.play().ego.value;
    tapInBag(game, "tea");
    answer(game, false);
    EXPECT_EQ(game.countOf("tea"), 1);
    tapInBag(game, "tea");
    answer(game, true);
    EXPECT_EQ(game.countOf("tea"), 0);
    EXPECT_FALSE(game.isShown("Tabs/tools"));
    closeBag(game);
    // The gain is checked after three seconds with the bag closed; declining the first question
    // must have added nothing, so the total is 40 and not 80.
    game.wait(3);
    EXPECT_NEAR(game.play().ego.value, ego + 40, 0.01);
    game.drive("east");
}

TEST_F(Play, TheDPadWalksALongRackAndNoClosesOneWindowAtATime) {
    game.use(Hand::gamepad);
    game.continueIn("market");
    fillTheBag(game);
    tapInBag(game, "pole");
    game.press(GamepadButton::South);
    // Starts from the row of the pole, whose page has just been closed. Opening the row reached
    // after 23 steps and checking its picture shows that the focus really got there.
    for (int step = 0; step < 23; ++step) game.press(GamepadButton::DpadDown);
    EXPECT_TRUE(game.canPress(rowOf("trap_black")));
    game.press(GamepadButton::East);
    game.run();
    EXPECT_EQ(game.get<engine::Image>("ItemInfo/Picture")->sprite.name(), "info/trap_black");
    // South closes just the page here, and the bag stays open. The end of the test needs two
    // presses, one for the page and one for the bag.
    game.press(GamepadButton::South);
    EXPECT_TRUE(Inventory::instance->isOpen);

    tapInBag(game, "angler_notes");
    for (int turn = 0; turn < 3; ++turn) game.press(GamepadButton::RightShoulder);
    EXPECT_TRUE(game.isShown("ItemInfo/Traps"));
    game.press(GamepadButton::LeftShoulder);
    EXPECT_TRUE(game.isShown("ItemInfo/Baits"));
    game.press(GamepadButton::South);
    game.run();
    game.press(GamepadButton::South);
    EXPECT_FALSE(Inventory::instance->isOpen);
}

TEST_F(Play, ClosingTheBagClosesThePageOverIt) {
    game.continueIn("market");
    tapInBag(game, "letter");
    // Closes the bag by switching panels, past the page's own close button. The page must still be
    // removed, or it would keep the button that opens the bag out of reach.
    GameSystem::openUIPanel(UIPanelNames::None);
    game.run(2);
    EXPECT_THAT(game.find("ItemInfo")->children(), testing::IsEmpty());
    EXPECT_FALSE(game.isShown("Screens/Bag"));
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

TEST_F(Play, AQuestionOverTheBagHoldsItAfterAPageOrAQuestionOfItsOwn) {
    game.continueIn("market");
    const ItemDataSet& tea = *ItemLibrary::find(Game::itemID("tea"));
    // In each round the bag has been held and released once before the script's question arrives,
    // by a page or by a question from the bag itself. The later question must hold it anew, and
    // its answer must release it.
    for (const bool isAfterPage : {true, false}) {
        SCOPED_TRACE(isAfterPage ? "after a page" : "after a question");
        const std::string row = rowOf(isAfterPage ? "letter" : "tea");
        if (isAfterPage) {
            tapInBag(game, "letter");
            game.tap("ItemInfo/Close");
        } else {
            tapInBag(game, "tea");
            answer(game, false);
        }
        // As a stage's script may ask while the bag is open.
        MessageTextBox::instance
            ->tell("_Common", "buffItemConfirm", {MessageBoxPlaceholderTextDataSet::ofTexts(0, tea.names)})
            .forget();
        readOn(game);
        // The message window keeps a pointer off the bag, but a gamepad reaches whatever is interactable.
        EXPECT_FALSE(game.get<engine::Button>(row)->isInteractable());
        game.tap("MessageWindow/No");
        game.run(2);
        EXPECT_TRUE(game.canPress(row));
        closeBag(game);
    }
}

TEST_F(Play, ACatchListsWhatIsNewOrRareFirst) {
    game.continueIn("market");
    // Only the small frog is known already, so it goes behind the other three, at index 3 of the
    // four rows.
    game.play().aquaticIDs = {Game::itemID("frog_small")};
    ItemListDataSet haul;
    for (const char* key : {"frog_small", "frog_gold", "crab_small", "crab_big"}) haul.items[Game::itemID(key)] = 2;

    Inventory::instance->open(haul, true);
    game.run();
    EXPECT_EQ(game.find(rowOf("frog_small"))->siblingIndex(), 3);
    EXPECT_TRUE(game.isShown(rowOf("crab_big") + "/firsttimeglow"));
    EXPECT_FALSE(game.isShown(rowOf("frog_gold") + "/firsttimeglow"));
    closeBag(game);

    // The first opening has made the crab known, so its glow is gone, while the one for rarity
    // stays on every opening.
    Inventory::instance->open(haul, true);
    EXPECT_FALSE(game.isShown(rowOf("crab_big") + "/firsttimeglow"));
    EXPECT_TRUE(game.isShown(rowOf("frog_gold") + "/rareglow"));
    EXPECT_FALSE(game.isShown("Bag/Empty"));
    // Opened over the previous list without closing it, so the rows have to give way to the
    // notice.
    Inventory::instance->open(ItemListDataSet(), true);
    EXPECT_TRUE(game.isShown("Bag/Empty"));
}

TEST_F(Play, ASecondOilStartsAfreshAndTheFirstCannotTakeItsBonus) {
    game.continueIn("market", 0, {.items = {{"oil", 3}}});
    const auto gauge = EgoGasGauge::instance;
    useFromBag(game, "oil");
    // Half of the gauge after 45 seconds means that the buff lasts 90.
    game.wait(45);
    EXPECT_NEAR(gauge->buffGauge->object().localScale.y, 0.5, 0.02);

    useFromBag(game, "oil");
    const auto replaced = game.get<PlayerBuffBase>("Hub");
    // Adds another buff while the one from the second oil is running, without using up an oil; the
    // third is needed at the end.
    GameSystem::instance->addBuff("buff_oil");
    replaced->removeBuff().forget();  // It lingers while its sound plays.
    // The new buff has its own 90 seconds: the bonus is still there at 89 and gone at 91. If the
    // removal of the replaced buff reset the bonus, it would already be 0 here.
    game.wait(89);
    EXPECT_EQ(game.play().fuelEfficiencyBuff, 50);
    EXPECT_EQ(gauge->buffGaugeRoot->localScale.x, 1);
    game.wait(2);
    EXPECT_EQ(game.play().fuelEfficiencyBuff, 0);
    EXPECT_EQ(gauge->buffGaugeRoot->localScale.x, 0);

    useFromBag(game, "oil");
    EXPECT_EQ(game.play().fuelEfficiencyBuff, 50);
}

TEST_P(PlayByEveryHand, ACylinderPlaysOnlyInTheMusicBox) {
    game.continueIn("market", 0, {.items = {{"cylinder_rain", 1}}});
    const float ego = game.play().ego.value;
    tapInBag(game, "cylinder_rain");
    // Without the music box a tap neither plays the piece nor opens a page.
    EXPECT_FALSE(game.heard("box_rain"));
    EXPECT_FALSE(game.isShown("ItemInfo"));

    BelongingDataSet::addItem(game.play().Items, {Game::itemID("music_box"), 1});
    tapInBag(game, "cylinder_rain");
    game.wait(3);
    EXPECT_TRUE(game.hears("box_rain"));
    EXPECT_FALSE(game.hears("town"));
    // Nothing is tapped: the page closes by itself when the piece ends, and the town's music
    // returns.
    game.waitUntil("the piece is over", [&] { return !game.isShown("ItemInfo"); });
    game.run();
    EXPECT_TRUE(game.hears("town"));
    EXPECT_EQ(game.play().ego.value, ego);
    closeBag(game);
}

// Starts every test with the piece already playing on its page, so a test only decides how it
// ends.
class Noise : public Play {
protected:
    void SetUp() override {
        game.use(Hand::gamepad);
        game.continueIn("market", 0, {.items = {{"cylinder_noise", 1}, {"music_box", 1}}});
        // Taken before the tap, so cost() covers the piece from its first moment.
        egoBefore = game.play().ego.value;
        tapInBag(game, "cylinder_noise");
    }
    float cost() const { return egoBefore - game.play().ego.value; }
    // Looks before each frame, so a rumble that is already on is found without running the game.
    bool rumblesWithin(int frames) {
        for (; frames > 0 && game.rumble() == engine::Rumble(); --frames) game.run();
        return frames > 0;
    }
    void expectPeace() {
        game.run(5);
        // Watches sixty frames, since a single look could miss a rumble that comes and goes.
        EXPECT_FALSE(rumblesWithin(60));
        EXPECT_FALSE(game.hears("box_noise"));
        EXPECT_FALSE(SoundLibrary::isBGMMuted);
    }

    float egoBefore = 0;
};

TEST_F(Noise, CostsItsWholePriceWhenHeardOut) {
    EXPECT_TRUE(rumblesWithin(60));
    game.waitUntil("the piece is over", [&] { return !game.isShown("ItemInfo"); });
    EXPECT_NEAR(cost(), 20, 0.01);
    expectPeace();
}

TEST_F(Noise, CostsOnlyWhatWasHeard) {
    // A quarter of the piece should cost a quarter of the 20 that it costs in full, which is 5.
    game.wait(engine::Clip{"box_noise"}.seconds() / 4);
    game.press(GamepadButton::South);
    expectPeace();
    EXPECT_NEAR(cost(), 5, 0.3);
}

TEST_F(Noise, EndsWithItsPageHoweverThatGoes) {
    EXPECT_TRUE(rumblesWithin(60));
    // Destroys the page itself, so none of its buttons gets to end the piece. The bag beneath must
    // still close normally.
    game.find("ItemInfo")->children().front()->destroy();
    expectPeace();
    closeBag(game);
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

TEST_F(Noise, CanBeTheEndOfThePlayer) {
    // Brings the player down to about 5, less than the piece takes in full, so the value runs out
    // while it plays.
    game.play().setEgoDiff(5 - egoBefore);
    game.waitForText("Return to Sender");
    EXPECT_FALSE(game.isShown("Screens/Bag") || game.isShown("ItemInfo") || game.hears("box_noise"));
    EXPECT_FALSE(SoundLibrary::isBGMMuted);
}

TEST_F(Play, ATuneThatTheLibraryLacksClosesAtOnce) {
    game.continueIn("market", 0, {.items = {{"music_box", 1}}});
    // The task must be done as soon as open() returns, with no frame run in between.
    EXPECT_TRUE(UIItemInfo::instance->open({.musicboxAudioClip = "lost_chord"}).isDone());
    EXPECT_FALSE(SoundLibrary::isBGMMuted);
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

}  // namespace
}  // namespace Kelvara::tolvane

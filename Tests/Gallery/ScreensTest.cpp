// Every screen, reached as a player reaches it. A new screen needs a few lines here.

#include "Engine/Platform/Preferences.h"
#include "Engine/Script/Variables.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Dialogue/UIMessageMemory.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Tests/Gallery/Gallery.h"
#include "Tests/Gallery/Measure.h"
#include "Tests/Support/OtherWriter.h"

#include "Tests/Support/Steps/Fishing.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;

// Leaves a panel by the gamepad, which spares the tests the path of each close button.
void goBack(Game& game) { game.press(engine::GamepadButton::South); }

TEST_P(Gallery, TitleAndEndings) {
    // Stored before the boot, so that the title has a play to load and `NewGame` has one to ask
    // about.
    PlayDataSet saved;
    saved.playTime = 1;
    GateKeeper::saveToSaveSlot(saved, 0, 3);
    game.open("boot");
    // Labels are measured even while inactive, so this and the call on the title reach panels that
    // the tour does not open.
    measure::everyLabel();
    game.waitForScene("title");
    look("title", 3);
    measure::everyLabel();
    // Only the first row has to name `std::pair`. The type of the list is deduced from it, and the
    // other rows are converted.
    for (const auto& [button, name] : {std::pair("LoadGame", "title_load"),
                                       {"Extras/Options", "title_options"},
                                       {"Extras/Support", "title_help_desk"}}) {
        game.tap(button);
        look(name);
        goBack(game);
    }
    game.tap("NewGame");
    look("title_new_game");
    // Declining keeps the stored play and returns to the title, where the tour goes on.
    game.tap("ReplacePlay/No");
    game.tap("Extras/Backup");
    look("title_backup");
    game.tap("CloudBackup/Enable");
    look("title_backup_link");

    game.open("intro");
    look("intro", 4);
    game.open("opening");
    look("opening", 3);
    for (const int kind : {1, 2}) {
        engine::globals().set("EndingKind", kind);
        GateKeeper::saveCurrentPlay(saved);  // The ending reads the stored play.
        game.open("ending");
        look(fmt::format("ending_{}", kind), 9);
        // The depot's part must appear in the second ending and must be absent from the first.
        EXPECT_EQ(game.isShown("CareOfTheDepot"), kind == 2);
        game.tap("Ending/Next");
        // Both endings have to lead to the credits. After the second the game is still there, so
        // the look below needs no `open`.
        game.waitForScene("credits");
    }
    look("credits", 10);
}

TEST_P(Gallery, Menus) {
    game.continueIn("home_desk", 0, {.ego = 24});
    game.tap("Kettle");
    game.waitUntilShown("ChapterCard");
    look("chapter", 2);
    game.tap("Handbook");
    look("manual", 1.5F);
    game.tap("Basics/Next");
    look("manual_gamepad");
    game.tap("Help/Close");

    game.tap("Typewriter");
    game.tap("SaveSlots/Slot1");
    // The message that follows the save has to be read before the typewriter can be used again.
    // The second visit then shows the list with a slot in use.
    readOn(game);
    game.tap("Typewriter");
    look("save_slots");
    goBack(game);
    game.tap("LeftPanel/Status");
    look("status");
    game.tap("CartTab");
    look("status_cart");
    goBack(game);

    game.tap("RightPanel/Menu");
    look("menu");
    game.tap("ToOptions");
    look("options");
    game.tap("Phone/Language");
    look("options_language");
}

TEST_P(Gallery, MapAchievementsAndGameOver) {
    // The constructor of `Tour` turned toasts off, and this test wants a picture of one.
    GateKeeper::saveToastDisable(false);
    game.continueIn("toy_factory");
    look("toast", 1);
    // Gives the toast time to leave, so that it does not lie over the map in the next picture.
    game.wait(5);
    // Takes the names from the map's own children, so an area that is added later is unlocked here
    // as well. The call below makes the open map take up the changed list.
    for (const auto& area : game.find("MapView/Areas")->children()) game.play().areaUnlocked.push_back(area->name);
    UIMapView::instance->initAreaUnlocked(game.play());
    game.tap("LeftPanel/Map");
    look("map");
    goBack(game);

    game.tap("RightPanel/Menu");
    game.tap("ToAchievements");
    for (const auto& tab : game.find("Achievements/Tabs")->children()) {
        // A tab that cannot be pressed, as the one already open may be, is looked at without a
        // tap.
        if (const std::string path = "Achievements/Tabs/" + tab->name; game.canPress(path)) game.tap(path);
        look("achievements_" + tab->name, 1.5F);
    }
    goBack(game);

    // Comes last, because an empty tank ends the play.
    game.play().gas.value = 0;
    game.waitUntilShown("GameOver");
    look("game_over", 2);
}

TEST_P(Gallery, TalkAndLog) {
    game.continueIn("quay", 0, {.globals = {{"Closeness", 1}}, .ego = 70, .gas = 6});
    // Has to come before the first message, or the log could no longer be seen empty.
    game.tap("RightPanel/Log");
    look("log_empty");
    goBack(game);
    game.tap("quay_stamps");
    look("pickup");
    game.tap("ItemInfo/Close");
    look("pickup_message", 1);
    readOn(game);
    game.drive("east");
    game.wait(2);
    game.tap("Sweeper");
    look("talk");
    readOn(game);
    game.tap("Attendant");
    readOn(game);
    look("talk_choice");
    choose(game, 0);

    // A few talks would leave the log short, so the rows of a stored table are added to it as if
    // their messages had been read. This must happen before the log is opened again below.
    for (const auto& row : GateKeeper::readTable<std::vector<MessageMemoryDataSet>>(
             UIMessageMemory::instance->messageMemoryJson, GateKeeper::configuration().mmjPath))
        MessageTextBox::saveMessageMemory(row.messagePlaceID, row.messageID);
    game.tap("RightPanel/Log");
    look("log");
    for (const auto& speaker : game.find("MessageLog/Speakers")->getAllInChildren<engine::Button>()) {
        // Raised directly instead of tapped, so a speaker who is scrolled out of view is reached
        // too.
        speaker->onClick.raise();
        game.run(2);
        // Measures the one text that changes with the speaker and takes no picture, so the number
        // of pictures does not depend on the number of speakers.
        measure::text(*UIMessageMemory::instance->messageTexts);
    }
}

TEST_P(Gallery, BagAndShops) {
    game.continueIn("market", 3, {.stamps = 18});
    fillTheBag(game);
    game.tap("LeftPanel/Bag");
    look("bag");
    // The number is how many pages the item has. The letter gives `item_letter_1`, a tap on
    // `Next`, `item_letter_2` and a tap on `Close`. A wrong number would look for a button that
    // the page does not have.
    for (const auto& [key, pages] : {std::pair("letter", 2),
                                     {"recipe", 1},
                                     {"angler_notes", 3},
                                     {"poster_toys", 1},
                                     {"cylinder_waltz", 1},
                                     {"frog_gold", 1}}) {
        tapInBag(game, key);
        for (int page = 1; page <= pages; ++page) {
            look(fmt::format("item_{}_{}", key, page), 0.5F);
            game.tap(page < pages ? "ItemInfo/Next" : "ItemInfo/Close");
        }
    }
    look("bag_catches");
    tapInBag(game, "tea");
    look("bag_use");
    // Refuses the tea, so that the question is closed without using it up.
    answer(game, false);
    closeBag(game);

    game.play().Items = {};
    game.tap("Grocer");
    readOn(game);
    look("shop");
    tapRow(game, "bait_key");
    game.tap("Trade/Explain");
    look("shop_trade");
}

TEST_P(Gallery, Machines) {
    game.continueIn("workshop", 0,
                    {.items = {{"rivets", 1}},
                     .variables = {{"workshop|met", 1}},
                     .globals = {{"Stage", 1}, {"ReserveTank", 2}, {"Bogie", 2}}});
    askMechanicFor(game, 1);
    look("coachwork");
    game.tap("Upgrades/Body2");
    look("coachwork_offer");

    game.continueIn("dye_lab");
    fillTheBag(game);
    game.tap("Machine");
    look("chemistry");
    // The machine's panel has to be closed before the cart can drive on to the light table.
    goBack(game);
    game.drive("east");
    game.tap("LightTable");
    look("use_item");

    game.continueIn("loft", 0, {.globals = {{"feedScore", 18}}});
    fillTheBag(game);
    game.tap("Dish");
    look("feeding");
}

TEST_P(Gallery, Fishing) {
    game.continueIn("pier_reed");
    fillTheBag(game);
    game.drive("east");
    game.tap("Trap");
    answer(game, true);
    look("trap");
    game.tap("Setting/Close");

    game.tap("Fishing");
    chooseTackle(game, "bait_screw");
    look("fishing_tackle");
    game.tap("Tackle/Cast");
    // The manual comes up after the cast and has to be closed before the reel appears.
    look("manual_fishing", 1.5F);
    game.tap("Help/Close");
    game.waitUntilShown("Reel");
    look("fishing", 1);
}

TEST_P(Gallery, SavesThatFail) {
    game.continueIn("home_desk");
    {
        // Lives until the end of the block, so both the save on request and the one on closing
        // meet another writer on the same preferences file.
        const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
        GateKeeper::saveNow();
        look("save_notice");
        game.tap("SaveNotice/Yes");
        // While the save still fails, closing the window has to bring the notice back and keep the
        // game open for the next look.
        game.closeWindow();
        look("save_notice_on_close");
    }
    // The errors of these failed saves are expected, so they are taken away before the next part.
    game.takeErrors();

    // Remembered because the relaunched game cannot get at the stored setting. It is set again
    // below, since the destructor of `Tour` compares the language at the end.
    const engine::SystemLanguage language = Universe::language();
    // Declared outside the lambda so that it outlives the relaunch. A copy that ended with the
    // lambda would give the folder free before the screen without saves is reached.
    std::optional<engine::DataFolder> otherCopy;
    game.relaunch([&] { otherCopy.emplace(game.dataFolder()); });
    game.open("boot");
    Universe::setLanguage(language);
    look("no_saves");
    game.takeErrors();
}

}  // namespace
}  // namespace Kelvara::tolvane

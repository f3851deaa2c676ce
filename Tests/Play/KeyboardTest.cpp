/*
 * Plays the game with mouse and keyboard together, mainly to check that one Escape closes one
 * window and that Backspace closes none. The fixture's helpers open a window with a click, try
 * both keys on it and look whether it is shown; the tests lead them through the title, the side
 * panels and the stages. The rest checks typing in forms, and which button Enter and Space press
 * when mouse and arrows both have a say.
 */
#include "Engine/Input/KeyTrigger.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tools/Support/Files.h"

namespace Kelvara::tolvane {
namespace {

using engine::Key;
using enum engine::Key;

/// A player with a keyboard, who points with the mouse, presses with Enter or Space and goes back with Escape.
class Keyboard : public Play {
protected:
    // Chosen before a test body runs, so the taps in these tests are made with the mouse.
    Keyboard() { game.use(Hand::mouse); }

    // Both are object paths: the opener is tapped, and the window is what must be shown after it.
    struct Window {
        const char* opener;
        const char* window;
    };

    /// Opens each window with a click, and leaves it by Escape alone.
    void expectToLeave(std::initializer_list<Window> windows) {
        // The next opener is tapped right after a window has closed, so a window that stays or
        // keeps blocking the screen also fails the following pair.
        for (const auto& [opener, window] : windows) {
            game.tap(opener);
            game.waitUntilShown(window);
            expectToGoBack(window);
        }
    }

    /// A stray Backspace closes nothing, and Escape closes the window.
    void expectToGoBack(std::string_view window) {
        // The wait after each key lets a closing window finish. Without it a late closing by
        // Backspace would go unseen, and one by Escape that is still under way would count as a
        // failure.
        game.press(Backspace);
        game.wait(1);
        EXPECT_TRUE(game.isShown(window)) << window << " has gone after Backspace";
        game.press(Escape);
        game.wait(1);
        EXPECT_FALSE(game.isShown(window)) << window << " is still there after Escape";
    }

    /// Whether the interface shows the object lit, as the mouse or the arrows light it.
    static bool isLit(const engine::Object& object) {
        return engine::service<engine::EventSystem>().isHighlighted(object);
    }

    std::string textOfField(std::string_view path) const { return game.get<engine::TextInput>(path)->text(); }
};

TEST_F(Keyboard, LeavesEveryWindowOfTheTitleAndTypesInItsForms) {
    // The title needs a play in progress, for NewGame to ask about and Continue to offer, and one
    // saved play to fill Slot1. The document is saved before the start, so that the title finds
    // both.
    PlayerDataSet document;
    document.currentPlayData.emplace();
    document.playDatas.emplace_back();
    GateKeeper::saveAll(document, true);
    game.start();
    game.waitForScene("title");

    expectToLeave({{"Extras/Options", "Options/Settings"},
                   {"Extras/Backup", "CloudBackup"},
                   {"Extras/Support", "HelpDesk"},
                   {"LoadGame", "SavedRounds"},
                   {"NewGame", "ReplacePlay"},
                   {"Extras/Privacy", "HelpDeskAnswer"}});
    game.tap("LoadGame");
    game.tap("SavedRounds/Slot1");
    // The question lies above the list of saved rounds, so two back presses are needed, one for
    // each layer.
    expectToGoBack("ReplacePlay");
    EXPECT_TRUE(game.isShown("SavedRounds")) << "one back press closes one thing, as the question's Cancel does";
    expectToGoBack("SavedRounds");

    game.tap("Extras/Options");
    game.tap("Phone/Language");
    game.waitUntilShown("Phone/Language/Popup");
    expectToGoBack("Phone/Language/Popup");
    EXPECT_TRUE(game.isShown("Options/Settings")) << "as a click beside the list, Escape closes the list alone";
    expectToGoBack("Options/Settings");

    game.tap("Extras/Support");
    game.tap("Writing/Email");
    game.type("ab");
    game.press(Backspace);
    EXPECT_EQ(textOfField("Writing/Email"), "a");
    EXPECT_TRUE(game.isShown("HelpDesk")) << "Backspace in a field only deletes";
    game.tap("Letter");
    game.type("Where is the ferry?");
    // Tapping outside the letter ends the typing there. Otherwise the Backspace in expectToGoBack
    // would delete the question mark, and the full text is expected further down.
    game.tapAt(game.positionOf("Writing/About"));
    expectToGoBack("HelpDesk");
    // Opening the title again makes the form anew, so its texts have to come from what was kept
    // and not from the old fields.
    game.open("title");
    game.tap("Extras/Support");
    EXPECT_EQ(textOfField("Writing/Email"), "a") << "what was typed waits until it is sent";
    EXPECT_EQ(textOfField("Letter"), "Where is the ferry?");
    game.press(Escape);

    // HelpDeskAnswer is used twice: first for the privacy answer, closed here by its own button,
    // and then over the help desk when Fetch is tapped without a PIN.
    game.tap("Extras/Privacy");
    game.tap("HelpDeskAnswer/Yes");
    game.tap("Extras/Support");
    game.tap("HavePin");
    game.tap("Fetch");
    expectToGoBack("HelpDeskAnswer");
    EXPECT_TRUE(game.isShown("HelpDesk")) << "the privacy answer, put away by its OK, leaves no back press behind";
    game.press(Escape);

    game.tap("Extras/Backup");
    game.tap("CloudBackup/Enable");
    game.tap("TypedID");
    game.type("cd");
    game.press(Backspace);
    EXPECT_EQ(textOfField("TypedID"), "c");
    game.press(Escape);
    EXPECT_FALSE(game.isShown("Link"));
    EXPECT_TRUE(game.isShown("CloudBackup")) << "one window at a time";
    expectToGoBack("CloudBackup");
    EXPECT_TRUE(game.canPress("Continue"));
}

TEST_F(Keyboard, LeavesTheNoticeOfSavesSetAsideThatGreetsAFreshStart) {
    // The preferences file is overwritten as part of the relaunch, so the start that follows meets
    // plain text where it expects a database. Exactly one error is expected, besides the notice on
    // the screen.
    game.relaunch([&] {
        tools::writeFile(game.dataFolder() / engine::Preferences::fileName, "this is not a database, whatever it is");
    });
    game.start();
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("set aside")));
    game.waitUntilShown("SetAsideNotice");
    expectToGoBack("SetAsideNotice");
}

TEST_F(Keyboard, EnterAndSpacePressWhatTheMouseLightsUntilAnArrowChoosesAnother) {
    game.start();
    game.waitForScene("title");
    for (const auto& [button, key, window] : {std::tuple("Extras/Backup", Enter, "CloudBackup"),
                                              {"Extras/Support", Space, "HelpDesk"},
                                              {"Extras/Options", Enter, "Options/Settings"}}) {
        // The window of the round before has only just been told to close, so its Escape may not
        // yet have freed the button.
        game.waitUntil("it can be pressed", [&] { return game.canPress(button); });
        // The mouse only points and never clicks here: the key has to find the button through its
        // highlight.
        game.moveTo(game.positionOf(button));
        EXPECT_TRUE(isLit(*game.find(button))) << button;
        game.press(key);
        game.waitUntilShown(window);
        game.press(Escape);
    }

    // The mouse rests on Credits while the arrow moves the choice away. Exactly one button may be
    // lit afterwards, so the light under the mouse has to go out.
    game.moveTo(game.positionOf("Extras/Credits"));
    game.press(Key::Up);
    std::vector<engine::Ref<engine::Button>> lit;
    for (const auto& button : game.find("TitleMenu")->getAllInChildren<engine::Button>())
        if (isLit(button->object())) lit.push_back(button);
    ASSERT_EQ(lit.size(), 1);
    EXPECT_NE(lit.front()->object().name, "Credits") << "the arrow has chosen another";
    bool isPressed = false;
    // Listening on whichever button is lit spares the test from knowing the layout of the menu.
    lit.front()->onClick.listen(&lit.front()->object(), [&isPressed] { isPressed = true; });
    game.press(Enter);
    EXPECT_TRUE(isPressed) << "Enter presses the keyboard's choice, " << lit.front()->object().name;

    game.continueIn("home_desk");
    // The same holds in a stage: Space presses the Kettle that the mouse points at.
    game.moveTo(game.positionOf("Kettle"));
    game.press(Space);
    game.waitUntilShown("Kettle/Steam");
}

TEST_F(Keyboard, LeavesEveryWindowOfTheSidePanelsAndEscapeAloneOpensTheMenu) {
    game.continueIn("market");
    steps::fillTheBag(game);
    expectToLeave({{"LeftPanel/Bag", "Screens/Bag"},
                   {"LeftPanel/Map", "MapView"},
                   {"LeftPanel/Status", "StatusPanel"},
                   {"RightPanel/Log", "MessageLog"},
                   {"RightPanel/Menu", "GameMenu"}});

    // The item's info lies above the bag, and expectToGoBack must take them away one at a time.
    steps::tapInBag(game, "angler_notes");
    expectToGoBack("ItemInfo");
    EXPECT_TRUE(game.isShown("Screens/Bag"));
    expectToGoBack("Screens/Bag");

    game.tap("RightPanel/Menu");
    game.tap("ToOptions");
    expectToGoBack("Options/Settings");

    // Nothing is open now. Backspace has to leave it so, while Escape opens the menu; since the
    // same key also closes it, the wait shows that one press does only one of the two.
    game.press(Backspace);
    EXPECT_FALSE(game.isShown("GameMenu"));
    game.press(Escape);
    game.wait(1);
    EXPECT_TRUE(game.isShown("GameMenu")) << "the Escape that opens the menu does not also close it";
    expectToGoBack("GameMenu");
}

TEST_F(Keyboard, LeavesTheSelectorAndTheTelescopeButNotThroughAWindowAbove) {
    game.continueIn("use_points");
    game.tap("Socket");
    expectToGoBack("ItemSelector");

    game.continueIn("tower_peep", 0, {.variables = {{"tower_hall|met", 1}}, .globals = {{"Chapter", 2}}});
    game.tap("LeftPanel/Bag");
    // Escape also leaves tower_peep for tower_hall. With the bag open the first press may close
    // only the bag, which the stage check below confirms, and the second one reaches the stage.
    expectToGoBack("Screens/Bag");
    EXPECT_EQ(game.stage(), "tower_peep");
    game.press(Escape);
    game.waitForStage("tower_hall");
}

}  // namespace
}  // namespace Kelvara::tolvane

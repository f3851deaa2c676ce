#include "Engine/Input/KeyTrigger.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"

namespace Kelvara::tolvane {
namespace {

using engine::Key;
using enum engine::Key;

/// A player with a keyboard, who points with the mouse and goes back with Escape or Backspace.
class Keyboard : public Play {
protected:
    Keyboard() { game.use(Hand::mouse); }

    struct Window {
        const char* opener;
        const char* window;
        Key key = Escape;
    };

    /// Opens each window with a click, and leaves it by its key alone.
    void expectToLeave(std::initializer_list<Window> windows) {
        for (const auto& [opener, window, key] : windows) {
            game.tap(opener);
            game.waitUntilShown(window);
            expectToGoBack(window, key);
        }
    }

    void expectToGoBack(std::string_view window, Key key = Escape) {
        game.press(key);
        game.wait(1);
        EXPECT_FALSE(game.isShown(window)) << window << " is still there after " << engine::nameOf(key);
    }

    std::string textOfField(std::string_view path) const { return game.get<engine::TextInput>(path)->text(); }
};

TEST_F(Keyboard, LeavesEveryWindowOfTheTitleAndTypesInItsForms) {
    PlayerDataSet document;
    document.currentPlayData.emplace();
    document.playDatas.emplace_back();
    GateKeeper::saveAll(document, true);
    game.start();
    game.waitForScene("title");

    expectToLeave({{"Extras/Options", "Options/Settings"},
                   {"Extras/Backup", "CloudBackup", Backspace},
                   {"Extras/Support", "HelpDesk"},
                   {"LoadGame", "SavedRounds", Backspace},
                   {"NewGame", "ReplacePlay"}});
    game.tap("LoadGame");
    game.tap("SavedRounds/Slot1");
    expectToGoBack("SavedRounds");

    game.tap("Extras/Support");
    game.tap("Writing/Email");
    game.type("ab");
    game.press(Backspace);
    EXPECT_EQ(textOfField("Writing/Email"), "a");
    EXPECT_TRUE(game.isShown("HelpDesk")) << "Backspace in a field only deletes";
    expectToGoBack("HelpDesk");

    game.tap("Extras/Backup");
    game.tap("CloudBackup/Enable");
    game.tap("TypedID");
    game.type("cd");
    game.press(Backspace);
    EXPECT_EQ(textOfField("TypedID"), "c");
    expectToGoBack("Link");
    EXPECT_TRUE(game.isShown("CloudBackup")) << "one window at a time";
    expectToGoBack("CloudBackup");
    EXPECT_TRUE(game.canPress("Continue"));
}

TEST_F(Keyboard, LeavesEveryWindowOfTheSidePanelsAndEscapeAloneOpensTheMenu) {
    game.continueIn("market");
    steps::fillTheBag(game);
    expectToLeave({{"LeftPanel/Bag", "Screens/Bag"},
                   {"LeftPanel/Map", "MapView", Backspace},
                   {"LeftPanel/Status", "StatusPanel"},
                   {"RightPanel/Log", "MessageLog", Backspace},
                   {"RightPanel/Menu", "GameMenu"}});

    steps::tapInBag(game, "angler_notes");
    expectToGoBack("ItemInfo");
    EXPECT_TRUE(game.isShown("Screens/Bag"));
    expectToGoBack("Screens/Bag", Backspace);

    game.tap("RightPanel/Menu");
    game.tap("ToOptions");
    expectToGoBack("Options/Settings");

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
    expectToGoBack("Screens/Bag");
    EXPECT_EQ(game.stage(), "tower_peep");
    game.press(Escape);
    game.waitForStage("tower_hall");
}

}  // namespace
}  // namespace Kelvara::tolvane

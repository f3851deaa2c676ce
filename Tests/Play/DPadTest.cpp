/*
 * Walks the cursor over the game's screens by direction presses and checks that their interactable
 * controls can be reached. The walk in expectToReachAllOf is the core: after a press it reads what
 * lies under the virtual cursor and crosses it off a list taken at the start. Answers runs its
 * cases twice, by D-pad and by arrow keys, through the same stepTowards and confirm, while the
 * plain DPad cases use the D-pad alone. Windows are often reached from one another, so the order
 * of entries and taps within a case matters.
 */
#include <map>

#include "Engine/Input/KeyTrigger.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/UI/Dialogue/UIMessageMemory.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using enum engine::GamepadButton;
using engine::Object;
using engine::Ref;

class DPad : public Play {
protected:
    DPad() { game.use(Hand::gamepad); }

    /// The arrow keys in place of the D-pad, for a player who points with the mouse.
    void useArrowKeys() {
        // The flag and the hand must change together: stepTowards and confirm look only at the
        // flag, while the game only learns of the hand.
        byArrowKeys = true;
        game.use(Hand::mouse);
    }

    /// Presses what the step has chosen.
    void confirm() {
        if (byArrowKeys)
            game.press(engine::Key::Enter);
        else
            game.press(East);
    }

    void stepTowards(engine::GamepadButton direction) {
        // The direction must be one of these four buttons. The result of the search is
        // dereferenced at once, and another button would yield the end of the array.
        constexpr std::pair<engine::GamepadButton, engine::Key> keys[]{{DpadDown, engine::Key::Down},
                                                                       {DpadRight, engine::Key::Right},
                                                                       {DpadUp, engine::Key::Up},
                                                                       {DpadLeft, engine::Key::Left}};
        if (!byArrowKeys) return game.press(direction);
        game.press(std::ranges::find(keys, direction, &std::pair<engine::GamepadButton, engine::Key>::first)->second);
    }

    /// Unset when the cursor is on none.
    static Ref<Object> controlUnderCursor() {
        const VirtualMouseManager& cursor = *VirtualMouseManager::instance;
        Ref<Object> under;
        // The hit is delivered through the last argument, so the result is read from there and not
        // from what the call returns.
        CommonHelper::PointerIsOverUI(*cursor.object().getInParents<engine::Canvas>(), cursor.getPosition(), under);
        return under;
    }

    /// Keeps its direction while it meets new controls, and leaves known ones in each direction by turns. Every step
    /// must end on a control of the screen, and every control of it, in view or not, must be met.
    void expectToReachAllOf(std::string_view path) {
        // The order in which a known control is left: down the first time, then right, up and
        // left, then down again.
        constexpr std::array directions{DpadDown, DpadRight, DpadUp, DpadLeft};
        // Bounds the walk. With a control that cannot be reached, the list would never empty and
        // the loop would circle for good.
        constexpr int mostSteps = 1500;
        game.wait(0.5F);
        const Ref<Object> screen = game.find(path);
        // Keyed by object, so that two controls with the same label stay apart. The label is kept
        // only to name the control in a failure.
        std::map<const Object*, std::string> unmet;
        // Controls that are not interactable at this moment are not owed a visit. If none is left,
        // the assertion below fails, so an empty or wrongly named screen cannot pass for a
        // finished walk.
        for (const auto& control : screen->getAllInChildren<engine::Selectable>())
            if (control->isInteractable()) unmet[&control->object()] = control->object().label();
        ASSERT_FALSE(unmet.empty()) << path;

        // Counts only the departures by turns; a step that merely keeps its direction leaves the
        // count alone. A cursor on nothing has the null key and so takes turns of its own.
        std::map<const Object*, std::size_t> departures;
        std::optional<engine::GamepadButton> onward;
        for (int step = 0; step < mostSteps && !unmet.empty(); ++step) {
            const Ref<Object> from = controlUnderCursor();
            // A control left five times by turns has the count 5, and 5 % 4 gives index 1, so it
            // is now left to the right. The count goes up afterwards, which makes the next
            // departure go up.
            const auto direction = onward ? *onward : directions[departures[from.get()]++ % directions.size()];
            stepTowards(direction);
            const Ref<Object> to = controlUnderCursor();
            // A failure here returns from this function only. A caller such as
            // expectToReachAllOfEach goes on and still taps the way out.
            ASSERT_TRUE(to && to->isBelow(*screen)) << "lost after " << (from ? from->label() : "the first step");
            // Erasing succeeds only on the first visit. Meeting a new control therefore keeps the
            // direction for the next step, and meeting a known one clears it and hands the choice
            // back to the turns.
            onward = unmet.erase(to.get()) > 0 ? std::optional(direction) : std::nullopt;
        }
        // Whatever is left when the steps run out is reported control by control, so one run names
        // all the gaps of a screen.
        for (const auto& [control, label] : unmet) ADD_FAILURE() << label << " cannot be reached";
    }

    /// Opens each window by its openers in turn, and leaves it by its way out.
    struct Window {
        // May be empty when the window is already on its way, opened by the leaver of the entry
        // before.
        std::vector<const char*> openers;
        const char* window;
        const char* leaver;
    };
    void expectToReachAllOfEach(std::initializer_list<Window> windows) {
        for (const auto& [openers, window, leaver] : windows) {
            for (const char* opener : openers) game.tap(opener);
            game.waitUntilShown(window);
            expectToReachAllOf(window);
            game.tap(leaver);
            game.wait(1);
        }
    }

private:
    bool byArrowKeys = false;
};

/// Each case steps by the D-pad and by the arrow keys.
class Answers : public DPad, public testing::WithParamInterface<bool> {
protected:
    // The base constructor has already chosen the gamepad, so only the run with the parameter set
    // has to change hands.
    Answers() {
        if (GetParam()) useArrowKeys();
    }

    /// With a play going on, a saved play and a backup in the cloud.
    void startAtTheTitle() {
        // The document must be stored before the game starts, so that the title comes up with it
        // in place.
        PlayerDataSet document;
        document.currentPlayData.emplace();
        document.playDatas.emplace_back();
        document.isEnableCloudSync = true;
        document.cloudID = "backed-up";
        GateKeeper::saveAll(document, true);
        game.start();
        game.waitForScene("title");
        // That the scene is there does not tell that its menu takes presses yet, and the cases
        // begin to tap right after this.
        game.waitUntil("the menu takes presses", [this] { return game.canPress("NewGame"); });
    }

    /// Asks the question once for each way of the first step, which must go to the answer that keeps, and presses it.
    void expectToStartOn(std::string_view keeper, std::initializer_list<const char*> askers) {
        // The question is asked four times over, so pressing the keeper must lead back to where
        // the first asker can be tapped again.
        for (const auto direction : {DpadDown, DpadRight, DpadUp, DpadLeft}) {
            for (const char* asker : askers) game.tap(asker);
            game.waitUntil("the question takes presses", [&] { return game.canPress(keeper); });
            game.wait(0.5F);  // Past the second half of the tap that asked.
            stepTowards(direction);
            const Ref<Object> chosen = controlUnderCursor();
            // Comparing labels makes a miss name the control that was chosen instead, and
            // "nothing" covers a cursor that lies on none.
            EXPECT_EQ(chosen ? chosen->label() : "nothing", game.find(keeper)->label())
                << "after a first step by D-pad button " << static_cast<int>(direction);
            confirm();
            game.wait(1);
            // The keeper must also close the question; otherwise the next round would find the old
            // one still open and not a fresh one.
            EXPECT_FALSE(game.isShown(keeper));
        }
    }
};

// False steps by the D-pad and true by the arrow keys. The empty prefix leaves the suite's name as
// plain Answers, with the way of stepping after the case.
INSTANTIATE_TEST_SUITE_P(, Answers, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ArrowKeys" : "DPad"; });

TEST_P(Answers, ReachEveryButtonOfTheTitlesQuestionsAndPanels) {
    startAtTheTitle();
    expectToReachAllOf("TitleMenu");
    // The entries form a chain. Leaving SavedRounds by Slot1 asks ReplacePlay, whose No leads back
    // to SavedRounds, and only then is that closed. CloudBackup/Delete leads to ConfirmRemoval in
    // the same way, and its No returns to the panel where Disable and Enable are tapped.
    expectToReachAllOfEach({
        {{"NewGame"}, "ReplacePlay", "ReplacePlay/No"},
        {{"LoadGame"}, "SavedRounds", "SavedRounds/Slot1"},
        {{}, "ReplacePlay", "ReplacePlay/No"},
        {{}, "SavedRounds", "SavedRounds/Close"},
        {{"Extras/Backup"}, "CloudBackup", "CloudBackup/Delete"},
        {{}, "ConfirmRemoval", "ConfirmRemoval/No"},
        {{"CloudBackup/Disable", "CloudBackup/Enable"}, "Link", "Link/No"},
    });
}

TEST_P(Answers, ReachEveryButtonOfTheGamesQuestionsAndPanels) {
    game.continueIn("home_desk", 0, {.variables = {{"home_desk|charged", 1}}});
    expectToReachAllOfEach({
        {{"RightPanel/Menu"}, "GameMenu", "GameMenu/Close"},
        {{"LeftPanel/Map"}, "MapView", "MapView/Close"},
        {{"Cot"}, "MessageWindow/YesNo", "MessageWindow/No"},
    });
    // Types a first report into the slot. Choosing Slot1 again in the next list then brings up the
    // yes-or-no question, which an empty slot would not give.
    game.tap("Typewriter");
    game.tap("SaveSlots/Slot1");
    readOn(game);
    expectToReachAllOfEach({
        {{"Typewriter"}, "SaveSlots", "SaveSlots/Slot1"},
        {{}, "MessageWindow/YesNo", "MessageWindow/No"},
    });
    game.continueIn("workshop", 0, {.variables = {{"workshop|met", 1}}});
    expectToReachAllOfEach({{{"Mechanic"}, "MessageWindow/Numbers", "MessageWindow/nobutton"}});

    game.continueIn(
        "pier_deep", 0,
        {.items = {{"trap_s", 2}, {"pole", 1}, {"hook_0", 5}, {"bait_screw", 5}}, .variables = {{"fishing|help", 1}}});
    // Yes is the way out of the trap's question because it opens TrapScreen, whose Setting is
    // walked next without an opener.
    expectToReachAllOfEach({
        {{"RightPanel/Menu", "GameMenu/ToAchievements"}, "Achievements", "Achievements/Close"},
        {{"Trap"}, "MessageWindow/YesNo", "MessageWindow/Yes"},
        {{}, "TrapScreen/Setting", "Setting/Close"},
        {{"Fishing"}, "Tackle", "Tackle/Close"},
    });

    // With only 0.05 of gas the one trip east ends in GameOver, which is the window to be walked.
    game.continueIn("home_desk", 0, {.variables = {{"home_desk|charged", 1}}, .gas = 0.05F});
    expectToReachAllOfEach({{{"navi_arrow_east"}, "GameOver", "GameOver/ToTitle"}});
}

TEST_P(Answers, TheTitlesQuestionsThatReplaceOrRemoveStartOnTheAnswerThatKeeps) {
    startAtTheTitle();
    expectToStartOn("ReplacePlay/No", {"NewGame"});
    game.tap("LoadGame");
    // SavedRounds is opened once, outside the askers, since No returns to it and Slot1 can be
    // tapped again in each of the four rounds.
    expectToStartOn("ReplacePlay/No", {"SavedRounds/Slot1"});
    game.tap("SavedRounds/Close");
    game.tap("Extras/Backup");
    expectToStartOn("ConfirmRemoval/No", {"CloudBackup/Delete"});
    game.tap("CloudBackup/Close");
    // Twelve questions have been answered by now, four for each of the three. The title still
    // being loaded shows that no play was begun, and the backup still being on shows that nothing
    // was removed.
    EXPECT_TRUE(engine::scenes().isLoaded("title"));
    EXPECT_TRUE(GateKeeper::loadAll().isCloudBackupOn());
}

TEST_P(Answers, TheTypewriterAsksToTypeOverAReportStartingOnNo) {
    game.continueIn("home_desk", 0, {.stamps = 7});
    game.tap("Typewriter");
    game.tap("SaveSlots/Slot1");
    readOn(game);
    // The slot holds 7 and the running play now 8, so the final check can tell them apart: a
    // report typed over would read 8.
    game.play().stamp = 8;
    expectToStartOn("MessageWindow/No", {"Typewriter", "SaveSlots/Slot1"});
    EXPECT_EQ(GateKeeper::loadAll().playDatas.at(0).stamp, 7);
}

TEST_F(DPad, ReachesEveryTabAndRowOfTheBag) {
    game.continueIn("market");
    fillTheBag(game);
    game.tap("LeftPanel/Bag");
    expectToReachAllOf("Screens/Bag");
    game.tap("Tabs/fishing");
    // The list of controls is gathered afresh on each walk, so the same screen is walked again
    // once the tab has changed.
    expectToReachAllOf("Screens/Bag");
    tapInBag(game, "angler_notes");
    expectToReachAllOf("ItemInfo");
    game.tap("ItemInfo/Next");
    expectToReachAllOf("ItemInfo");
}

TEST_F(DPad, ReachesEveryRowOfAShopAndItsTradeWindow) {
    game.continueIn("market", 3);
    game.tap("Grocer");
    readOn(game);
    expectToReachAllOf("Screens/Bag");
    tapRow(game, "oil");
    expectToReachAllOf("Screens/Trade");
    // Leaves the trade window, so that the row of the next item can be tapped.
    game.press(South);
    tapRow(game, "trap_xl");
    expectToReachAllOf("Screens/Trade");
}

TEST_F(DPad, ReachesEverySpeakerOfTheLog) {
    game.continueIn("loft");
    // Fills the log with one entry for each row of the message table, in the form place|message,
    // before the log is opened.
    for (const auto& row : GateKeeper::readTable<std::vector<MessageMemoryDataSet>>(
             UIMessageMemory::instance->messageMemoryJson, GateKeeper::configuration().mmjPath))
        game.play().messageMemorys.push_back(row.messagePlaceID + '|' + row.messageID);
    game.tap("RightPanel/Log");
    expectToReachAllOf("MessageLog");
}

TEST_F(DPad, ReachesAllOfTheWorkshopAndItsOffer) {
    game.continueIn(
        "workshop", 0,
        {.items = {{"rivets", 1}, {"cushion", 1}}, .variables = {{"workshop|met", 1}}, .globals = {{"Stage", 1}}});
    askMechanicFor(game, 1);
    expectToReachAllOf("Coachwork");
    game.tap("Body2");
    expectToReachAllOf("Offer");
}

TEST_F(DPad, ReachesAllOfTheSelector) {
    game.continueIn("use_points");
    game.tap("Socket");
    expectToReachAllOf("ItemSelector");
}

TEST_F(DPad, ReachesAllOfThePicker) {
    game.continueIn("loft");
    fillTheBag(game);
    game.tap("Dish");
    expectToReachAllOf("Picker/Cells");
}

TEST_F(DPad, ReachesAllOfTheChemistryMachine) {
    game.continueIn("dye_lab");
    fillTheBag(game);
    game.tap("Machine");
    expectToReachAllOf("Chemistry");
}

TEST_F(DPad, ReachesAllOfTheSlotsAndTheStatus) {
    game.continueIn("home_desk");
    game.tap("Typewriter");
    expectToReachAllOf("SaveSlots");
    game.press(South);
    game.tap("LeftPanel/Status");
    expectToReachAllOf("StatusPanel");
}

TEST_F(DPad, HeldDownItRunsToTheEndOfARackAndBack) {
    game.continueIn("market");
    fillTheBag(game);
    tapInBag(game, "pole");
    game.press(South);
    const auto rows = game.find("Racks/fishing")->getAllInChildren<engine::Selectable>();
    game.hold(DpadDown);
    game.wait(5);
    // A hold of 0 lets the button go. After five seconds the cursor must rest on the last row,
    // which shows that a held button stops at the end and does not wrap round to the top.
    game.hold(DpadDown, 0);
    EXPECT_EQ(controlUnderCursor(), &rows.back()->object());
    // Starts at 1 because the cursor is already on a row: from the last of six rows, five presses
    // lead to the first.
    for (std::size_t step = 1; step < rows.size(); ++step) game.press(DpadUp);
    EXPECT_EQ(controlUnderCursor(), &rows.front()->object());
}

}  // namespace
}  // namespace Kelvara::tolvane

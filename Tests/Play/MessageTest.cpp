/*
 * Tests messages from their markup up to a finished talk. The first test reads markup alone, the
 * next two play talks by tapping, and those built on the Messages fixture drive the text box
 * directly: they open it, start a text as a task, press a button or close it, and look at how the
 * task ended. Around this they check that the controls are hidden during a talk and come back
 * after it, and that a double tap does not reach what lies under the window.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using Align = MessageTextBox::MessageTextBoxAlign;
using Placeholder = MessageBoxPlaceholderTextDataSet;

TEST(MessageMarkup, TagsAreReadWhateverTheirCaseAndBlanks) {
    using enum MessageLine::Kind;
    // The entries follow the input line by line. The "\r" right after "\r\n" makes the empty text,
    // "@Nsel+2" is a choice of 2, while "@nsel x" has no number and becomes a page end. The sound
    // keeps its capital letter, "@gs5" is ignored, and the blank lines at the end add nothing.
    const std::vector<MessageLine> expected{
        {text, "A"}, {text, ""},      {pageEnd},      {yesNo},  {numberChoice, "", 2},
        {pageEnd},   {sound, "Bell"}, {refuelByYome}, {ignored}};
    EXPECT_EQ(readMessageMarkup(" A \r\n\r@ \n @YN\n@Nsel+2\n@nsel x\n@SND  Bell\n@gs4\n@gs5\n\n"), expected);
    // An empty message still gives one line, with default values.
    EXPECT_EQ(readMessageMarkup(""), std::vector<MessageLine>(1));
}

TEST_P(PlayByEveryHand, ATalkTurnsItsPagesAsksAndGivesTheControlsBack) {
    game.continueIn("rehearsal");
    game.tap("Ferryman");
    game.waitForText("The river sets the price");
    // While the talk is open the arrows are hidden and the stage takes no presses. Both have to be
    // undone by the answer that ends it.
    EXPECT_FALSE(game.isShown("navi_arrow_east") || game.canPress("Bell"));
    game.tap("MessageWindow/Next");
    game.waitForText("Coming aboard?");
    EXPECT_FALSE(game.shows("The river"));
    game.tap("MessageWindow/Yes");
    game.run(3);
    EXPECT_TRUE(game.heard("072_OK"));
    EXPECT_TRUE(game.canPress("navi_arrow_east") && game.canPress("Ferryman"));
    EXPECT_FALSE(SidePanelCover::getSidePanelCovered());
}

/// Taps at one place until the talk there is over, and once more right after, as a player who double-taps does.
void tapThroughTalk(Game& game, engine::Vec2 where) {
    constexpr int framesToClose = 2;      // The script closes the window in its next update.
    constexpr int framesOfDoubleTap = 9;  // 150 ms, the second half of a brisk double tap.
    for (int page = 0; game.isShown("MessageWindow"); ++page) {
        // The assertion needs a function that returns void, and it ends only this helper: the
        // calling test goes on after the failure.
        ASSERT_LT(page, 10) << "the talk never ends";
        game.tapAt(where);
        game.run(framesToClose);
    }
    // The loop has already run 2 frames since the last tap, so 7 more bring the second tap to 9
    // frames after it.
    game.run(framesOfDoubleTap - framesToClose);
    game.pressAt(where);
    game.release();
    game.run();
}

TEST_P(PlayByEveryHand, TheTapThatEndsATalkPressesNothingThatAppearsUnderIt) {
    game.continueIn("market", 3);
    game.tap("Grocer");
    game.waitUntilShown("MessageWindow/Next");
    // The place is looked up before the first tap, because the button is gone by the time the last
    // one falls. At that moment the bag screen has opened, and the tap must choose nothing there.
    tapThroughTalk(game, game.positionOf("MessageWindow/Next"));
    game.run(3);
    EXPECT_TRUE(game.isShown("Screens/Bag"));
    EXPECT_FALSE(game.isShown("Trade")) << "a trade for nothing the player chose";

    game.continueIn("quay", 1);
    // With a trap set here, a tap on it brings up the question. The talk is tapped away right
    // above the trap, so the extra tap would ask it if it got through.
    game.play().bindous["trap_quay"] = {"trap_quay", 0, BindouSize::M, GroundBeitType::None};
    game.tap("Sweeper");
    game.waitUntilShown("MessageWindow/Next");
    tapThroughTalk(game, game.positionOf("Trap"));
    game.run(3);
    EXPECT_FALSE(game.shows("Haul it up?"));
    // The same tap works a little later, so the refusal is brief and the trap itself does respond.
    game.tap("Trap");
    game.waitForText("Haul it up?");
}

// Enters a stage in the constructor, so that the text box has its instance before a test calls
// window(). The tests open and close it themselves, without a script in between.
class Messages : public Play {
protected:
    Messages() { game.continueIn("rehearsal"); }

    static MessageTextBox& window() { return *MessageTextBox::instance; }
    // Runs the game until the task is done and only then asks for its result.
    int resultOf(engine::Task<int>& message) {
        game.waitUntil("the message ends", [&] { return message.isDone(); });
        return message.result();
    }
};

TEST_F(Messages, TheResultSaysHowTheMessageEnded) {
    // Yes gives 1, a numbered button gives its own number, and both No and a plain Next give 0, so
    // the number alone does not tell those two apart. Text after a question does not hold the
    // result back, and the tags for sound and refuelling do not change it.
    for (const auto& [text, button, result] : {std::tuple("A\nB", "Next", 0),
                                               {"A\n@yn\nnever", "Yes", 1},
                                               {"A\n@yn", "No", 0},
                                               {"A\n@nsel 2", "numbutton2", 2},
                                               {"A\n@nsel 2", "nobutton", 0},
                                               {"@gs4\nA\n@snd bell", "Next", 0}}) {
        window().openWithNextButton(Align::top);
        auto message = window().textSequence(text, {});
        game.run();
        EXPECT_FALSE(game.isShown("numbutton3"));
        game.tap(fmt::format("MessageWindow/{}", button));
        EXPECT_EQ(resultOf(message), result) << text;
    }
    EXPECT_TRUE(game.heard("bell"));

    // Opened without a button or anything to tap, the box has no way to turn a page. The text then
    // ends at once with its own result instead of waiting forever, which is why no frame is run
    // here.
    window().doOpen(Align::top, nullptr, nullptr);
    EXPECT_EQ(window().textSequence("A\n@\nB", {}).result(), MessageTextBox::noAdvanceSource);
}

TEST_F(Messages, ClosingCancelsAPageOrAQuestionAndASecondOpenKeepsTheHiddenArrows) {
    for (const char* text : {"A", "A\n@yn"}) {
        window().openWithNextButton(Align::bottom);
        // The second opening finds the arrows already hidden. It must not take that for the state
        // to restore, or they would stay away after the closing.
        window().openWithNextButton(Align::top);
        auto message = window().textSequence(text, {});
        window().doClose();
        // A closed message has no number to return, so asking for its result throws. The task ends
        // with the closing itself, before another frame runs.
        EXPECT_THROW(message.result(), engine::Cancelled);
        game.run();
        EXPECT_TRUE(game.canPress("navi_arrow_east"));
        EXPECT_TRUE(GameSystem::instance->uiRootCanvasGroup->interactable) << text;
    }
    // A scripted talk afterwards shows that the cancelled ones left the box usable.
    game.tap("Ferryman");
    game.tap("MessageWindow/Next");
    game.waitForText("Coming aboard?");
}

TEST_F(Messages, TheStageCoverLetsThroughOnlyTheTapThatTurnsThePage) {
    bool isBarrelTapped = false;
    const auto barrel = game.get<TapReciever>("Barrel");
    barrel->m_onPointerUpAsMe.listen(barrel.get(), [&] { isBarrelTapped = true; });
    // The Bell is handed over as the one object that turns the page. A tap on the Barrel must do
    // neither thing: it does not reach the Barrel and does not end the message.
    window().doOpen(Align::bottom, game.get<TapReciever>("Bell"));
    auto message = window().textSequence("A", {});
    game.tapAt(game.positionOf("Barrel"));
    EXPECT_FALSE(isBarrelTapped || message.isDone());
    game.tapAt(game.positionOf("Bell"));
    EXPECT_EQ(resultOf(message), 0);
}

TEST_F(Messages, AnAnswerThatEndsATalkRefusesTheSecondHalfOfADoubleTapAsATurnedPageDoes) {
    for (const auto& [text, button] : {std::pair("A", "Next"), {"A\n@yn", "Yes"}}) {
        window().openWithNextButton(Align::top);
        auto message = window().textSequence(text, {});
        game.run();
        game.tap(fmt::format("MessageWindow/{}", button));
        resultOf(message);
        window().doClose();
        // Asked straight after the closing, with no frame between, because the second tap of a
        // pair may follow at once.
        EXPECT_TRUE(engine::input().arePressesRefused()) << button;
    }
}

TEST_F(Messages, PlaceholdersAreAppliedInOrder) {
    using enum MessageBoxPlaceholderType;
    // Each entry works on the text the earlier ones left. The first turns $$dir_str1$$ into
    // "$$dir_int0$$ or", and the second then finds its own mark in that and writes 1,500. In the
    // opposite order $$dir_int0$$ would stay in the text.
    const MessagePlaceholders placeholders{Placeholder::ofString(1, "$$dir_int0$$ or"),
                                           Placeholder::ofInt(0, 1500),
                                           {0, gas_price},
                                           {2, str, "rehearsal", "two"},
                                           {3, rnd_multi_lang, "rehearsal", "weather", 5},
                                           Placeholder::ofTexts(4, {.en = "tea"})};
    EXPECT_EQ(window().replacePlaceholder("$$dir_str1$$ $$gas_price$$ $$str2$$ $$rnd_multi_lang3$$ $$dir_multi_lang4$$",
                                          placeholders),
              "1,500 or 10 Two more rain tea");
}

}  // namespace
}  // namespace Kelvara::tolvane

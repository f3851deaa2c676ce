/*
 * Checks the log of messages already read: how a message becomes plain text, when it is
 * remembered, and how the entries are grouped and ordered on the screen. The entries are strings
 * of speaker and message joined by a bar, kept in the play.
 */
#include "Scripts/Base/PlayDataSet.h"
#include "Scripts/UI/Dialogue/UIMessageMemory.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using testing::HasSubstr;

// A lone "<" stays, and each kind of line ending becomes "\n". The "@ " line turns into a blank
// one, "@snd bell" and "@yn" vanish, but " @yn" with a blank before it is kept as text.
TEST(MessageLog, AMessageIsKeptWithoutItsMarkup) {
    EXPECT_EQ(UIMessageMemory::toPlainText("<b>Hi</b> 1 < 2\r\n@ \n @yn\r@snd bell\nBye\n@yn\n\n"),
              "Hi 1 < 2\n\n @yn\nBye\n");
}

TEST_P(PlayByEveryHand, AMessageCanBeReadAgainInTheLog) {
    game.continueIn("loft");
    game.tap("RightPanel/Log");
    game.tap("MessageLog/Empty");
    EXPECT_FALSE(game.isShown("MessageLog"));

    // Two talks must leave a single entry.
    for (int talk = 0; talk < 2; ++talk) {
        game.tap("Yome");
        steps::readOn(game);
    }
    EXPECT_THAT(game.play().messageMemorys, testing::ElementsAre("yome|yome_hello"));
    game.tap("RightPanel/Log");
    game.waitForText("Crabs will do");
    game.tap("MessageLog/Close");
    EXPECT_FALSE(game.isShown("MessageLog"));
}

TEST_F(Play, TheLogSortsBySpeakerNewestFirstAndKeepsItsSelection) {
    game.continueIn("loft");
    // The newest entry stands last, and "gone" gets no line among the speakers.
    game.play().messageMemorys = {"yome|level1", "gone|long_ago", "gas_station|attendant_hello", "yome|level2"};
    game.tap("RightPanel/Log");
    EXPECT_EQ(game.textOf("Speakers"), "Pump Attendant\nThe Yome");
    EXPECT_THAT(game.textOf("MessageLog/Words"), HasSubstr("Gas moves the cart"));

    game.tap("Speakers/npc");
    game.press(engine::GamepadButton::South);
    game.tap("RightPanel/Log");
    EXPECT_THAT(game.textOf("MessageLog/Words"),
                testing::AllOf(testing::StartsWith("Do letters"), HasSubstr("━\n\nWhen I’ve eaten")));
}

}  // namespace
}  // namespace Kelvara::tolvane

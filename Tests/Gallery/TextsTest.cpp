// The texts that the tour cannot all show, each set in the real box that it appears in.

#include <regex>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/Intro.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Tests/Gallery/Gallery.h"
#include "Tests/Gallery/Measure.h"

namespace Kelvara::tolvane {
namespace {

using Words = std::vector<std::string>;

/// The places whose texts never come into the message window.
constexpr std::array placesWithoutMessages{"intro",     "credits",  "ending", "_Cloud",
                                           "_HelpDesk", "_Manuals", "_Pages", "_Saving"};

// In the language that is set at the time of the call, so it has to be called after the tour has
// set its own.
Words itemNames() {
    Words names;
    for (const ItemDataSet& item : ItemLibrary::getItemLibrary())
        names.push_back(item.names.textSelect(Universe::language()));
    return names;
}

/// The texts of one place or, when that is empty, those of every place that have this id.
Words textsOf(std::string_view placeID, std::string_view textID = "") {
    // Either match is enough, so callers give a place or an id and leave the other empty. Giving
    // both would add texts instead of narrowing the choice.
    Words words;
    for (const PlaceDataSet& place : MessageTextBox::instance->textsData.dataSet)
        for (const TextDataSet& text : place.texts)
            if (place.placeID == placeID || text.id == textID) words.push_back(text.textSelect(Universe::language()));
    return words;
}

// Goes by bytes, so a Japanese character of three bytes weighs as much as three Latin letters. The
// list must not be empty, since the result of the search is dereferenced.
std::string longest(const auto& words) {
    return std::string(*std::ranges::max_element(words, {}, [](const auto& each) { return each.size(); }));
}

void tryIn(engine::Text& box, const Words& words) {
    // An empty list would pass without a single measurement, for instance after a place or an id
    // was renamed. The assertion ends just this function, and the caller goes on with the next
    // box.
    ASSERT_FALSE(words.empty()) << box.label();
    for (const std::string& each : words) {
        box.setText(each);
        measure::text(box);
    }
}

/// The message with the longest that play can put into each of its placeholders.
std::string filledIn(std::string message) {
    // The digits stay outside the group: `$$dir_int0$$` and `$$dir_int1$$` both look up `dir_int`.
    static const std::regex placeholder(R"(\$\$([a-z_]+)\d*\$\$)");
    for (std::smatch found; std::regex_search(message, found, placeholder);) {
        // One text holds all dreams, divided by bars, and `at` throws if no place has it.
        const std::string dreams = textsOf("", "dreams").at(0);
        const std::map<std::string, std::string> values{{"dir_int", "9,999"},
                                                        {"gas_price", "20"},
                                                        {"dir_str", " × 100"},
                                                        {"dir_multi_lang", longest(itemNames())},
                                                        {"str", longest(textsOf("_CharacterNames"))},
                                                        {"rnd_multi_lang", longest(engine::split(dreams, "|"))}};
        // Replaces each copy of this placeholder, then the search starts over on the new message.
        // `found` refers to the old one and may not be used after the assignment. A placeholder
        // without a value here makes `at` throw, so a new kind has to be added above.
        message = engine::replaceAll(message, found.str(), values.at(found[1]));
    }
    return message;
}

void readThrough(Game& game, const std::string& message) {
    constexpr std::size_t linesToAPage = 2;
    MessageTextBox& window = *MessageTextBox::instance;
    window.openWithNextButton(MessageTextBox::MessageTextBoxAlign::bottom);
    // Each round measures the page on show, then presses on to the next one. The frame is run only
    // while the sequence still goes on.
    for (auto reading = window.textSequence(message, {}); !reading.isDone();) {
        measure::text(*window.messageText);
        EXPECT_LE(window.messageText->layout().lineCount(), linesToAPage) << window.messageText->text();
        // A page with a question waits for an answer and not for the next button, so the window is
        // closed to let the sequence finish.
        if (window.yesNoButtonSet->isActive() || window.numSelButtonSet->isActive()) window.doClose();
        window.commonNextButton->onClick.raise();
        if (!reading.isDone()) game.run();
    }
    window.doClose();
}

TEST_P(Gallery, EveryPageOfEveryMessageFitsTheWindow) {
    // The message window belongs to a stage, so one has to be open before `instance` is used.
    // Which one does not matter to the texts.
    game.continueIn("poster_board");
    for (const PlaceDataSet& place : MessageTextBox::instance->textsData.dataSet) {
        if (std::ranges::count(placesWithoutMessages, place.placeID)) continue;
        for (const TextDataSet& text : place.texts) {
            SCOPED_TRACE(place.placeID + '/' + text.id);
            const std::string message = text.textSelect(Universe::language());
            // A bar divides a list of alternatives, such as the dreams. These come into the window
            // one at a time through a placeholder, so the whole list is no message.
            if (message.find('|') == std::string::npos) readThrough(game, filledIn(message));
        }
    }
}

TEST_P(Gallery, EveryNameFitsWhereverItIsShown) {
    game.continueIn("poster_board");
    measure::everyLabel();
    // Returns the component of the open scene itself, so the words are set in the box with its
    // real size, font and wrapping.
    const auto box = [&](std::string_view path) -> engine::Text& { return *game.get<engine::Text>(path); };
    for (const char* path :
         {"Bag/Row/name", "Trade/Give/Name", "ItemSelector/Choice/name", "Bait/Card/Name", "Part/name"})
        tryIn(box(path), itemNames());
    // Gathers the text with the id `name` from all places, which are the captions that the stages
    // show on arrival.
    tryIn(box("StageName/Caption"), textsOf("", "name"));
    tryIn(box("Toast/Words"), textsOf("_Achievements"));
    tryIn(box("ChapterTitle"), textsOf("_Chapters"));
    tryIn(box("MessageLog/Speaker/Label"), textsOf("_CharacterNames"));
    tryIn(box("Upgrades/Body1/Label"), textsOf("_Modification"));
    for (const char* id : {"died", "died_ego", "died_gas"}) tryIn(box("GameOver/Reason"), textsOf("", id));

    // Replaces the stage, so the boxes above must have been tried before.
    game.open("intro");
    const auto intro = game.get<Intro>("Intro");
    for (const IntroBlock& block : IntroBlock::parse(intro->textsData.getText(intro->placeID, intro->messageID)))
        tryIn(block.isCentered ? *intro->messageDispCenter : *intro->messageDispBottom, {block.text});
}

}  // namespace
}  // namespace Kelvara::tolvane

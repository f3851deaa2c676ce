// How the message window plays a text in the message mark-up.

#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/FirstChoice.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/GasStationParts.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Dialogue/UIMessageMemory.h"
#include "Scripts/Utils/Lists.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

// Builds the marker that a text must contain for this placeholder to be filled in. The index is
// written straight after the type's name, and a type without a name counts as "str", so with index
// 2 it gives "$$str2$$".
std::string tokenOf(const MessageBoxPlaceholderTextDataSet& placeholder) {
    // The gas price has a single marker without an index, so the index of such a placeholder plays
    // no part.
    if (placeholder.placeholderType == MessageBoxPlaceholderType::gas_price) return "$$gas_price$$";
    const std::string_view type = engine::nameOf(placeholder.placeholderType);
    return fmt::format("$${}{}$$", type.empty() ? "str" : type, placeholder.placeholderIndex);
}

// Expects one of the four gas station kinds, since whatever is neither showCap nor openCap ends in
// the arm animation. The station is taken by value, so the coroutine holds its own reference while
// it waits. Showing the cap waits for nothing, whereas the other steps return only when their
// animation has been awaited.
engine::Task<> playGasStationStep(engine::Ref<GasStationParts> station, MessageLine::Kind step) {
    using enum MessageLine::Kind;
    if (step == showCap) {
        station->closedCapEffect();
    } else if (step == openCap) {
        co_await station->playPpenCap();
        station->portEffect();
    } else {
        co_await station->playArmAnimation(step == refuelByYome);
    }
}

}  // namespace

// Not a coroutine itself, so the message is noted as soon as this is called, even if its playing
// is cancelled later. The returned task owns its text and placeholders because both are handed
// over by value.
engine::Task<int> MessageTextBox::textSequence(std::string placeID, std::string messageID,
                                               MessagePlaceholders placeholderTexts) {
    saveMessageMemory(placeID, messageID);
    return textSequence(textsData.getText(placeID, messageID), std::move(placeholderTexts));
}

// The key has to be built exactly as the log builds its own, or the log will not find the message
// again. Without a game or an enabled log nothing is noted.
void MessageTextBox::saveMessageMemory(const std::string& placeID, const std::string& messageID) {
    const engine::Ref log = UIMessageMemory::instance;
    if (!GameSystem::instance || !log || !log->checkUnlockTarget(placeID, messageID)) return;
    addOnce(currentPlay().messageMemorys, MessageMemorySaveDataSet{placeID, messageID}.key());
}

engine::Task<int> MessageTextBox::textSequence(std::string textMessage, MessagePlaceholders placeholderTexts) {
    using enum MessageLine::Kind;
    messageText->setText("");
    const std::vector<MessageLine> lines = readMessageMarkup(textMessage);
    std::string buffer;
    bool isTextMode = false;      // Some words have been read.
    bool isNoneTextMode = false;  // The box is hidden until there are some.

    for (const MessageLine& line : lines) {
        // Compares addresses, which works only while the loop variable is a reference into the
        // list.
        const bool isLast = &line == &lines.back();
        switch (line.kind) {
            case text:
                isTextMode = true;
                buffer += line.text + '\n';
                if (std::exchange(isNoneTextMode, false)) setForceInvisibleTextBox(false);
                // This continues the loop over the lines and so skips the wait at its end. Lines
                // A, B, a page end and C give the page "A\nB", a wait, then the page "C" and
                // another wait, since a last line needs no page end after it.
                if (!isLast) continue;
                showPage(buffer, placeholderTexts);
                break;
            // The sound starts when its line is read, which is before the words gathered for that
            // page are shown.
            case sound: SoundLibrary::doPlay(line.text); [[fallthrough]];
            case ignored:
                if (!isLast) continue;
                [[fallthrough]];
            case pageEnd: showPage(buffer, placeholderTexts); break;
            case yesNo:
            case numberChoice: showPage(buffer, placeholderTexts); co_return co_await ask(line);
            case showCap:
                // Words read on any earlier page count too, so the box is hidden only in a message
                // that has had none so far.
                isNoneTextMode = !isTextMode;
                if (isNoneTextMode) setForceInvisibleTextBox(true);
                [[fallthrough]];
            case openCap:
            case refuel:
            case refuelByYome:
                // Without a station the animation is left out, but the page and the wait below go
                // on as usual.
                if (GasStationParts::instance) co_await playGasStationStep(GasStationParts::instance, line.kind);
                // An empty buffer must not be shown here, as it would wipe the page that is still
                // on the screen.
                if (!buffer.empty()) showPage(buffer, placeholderTexts);
                // Before the first words there is no page to turn, so this step runs straight on
                // to the next line.
                if (line.kind == refuelByYome && !isTextMode) continue;
                break;
        }
        if (!co_await waitNext()) co_return noAdvanceSource;
    }
    co_return 0;
}

void MessageTextBox::showPage(std::string& buffer, const MessagePlaceholders& placeholderTexts) {
    // Taking the buffer's content leaves it empty for the next page. Trimming comes last and
    // removes the line end that follows the page's last line, along with blanks that a replacement
    // left at the end.
    messageText->setText(engine::trimEnd(replacePlaceholder(std::exchange(buffer, {}), placeholderTexts)));
}

engine::Task<int> MessageTextBox::ask(MessageLine question) {
    const bool isYesNo = question.kind == MessageLine::Kind::yesNo;
    if (!isYesNo) setNumSelButtons(numSelButtonSet, true, question.choiceCount);
    // The set may still be inactive here, because getYesNo activates it later, so the search has
    // to include inactive objects.
    if (const auto no = yesNoButtonSet->getInChildren<FirstChoice>(engine::Search::includeInactive))
        no->setEnabled(question.startsOnNo);
    // Only the chosen branch is evaluated, so only one of the two waits is ever started.
    const int answer = co_await (isYesNo ? getYesNo() : getNumSel());
    (isYesNo ? yesNoButtonSet : numSelButtonSet)->setActive(false);
    co_return answer;
}

// Each replacement is worked out even when the text lacks its marker, so a placeholder must always
// carry the fields that its type reads.
std::string MessageTextBox::replacePlaceholder(std::string buffer, const MessagePlaceholders& placeholderTexts) const {
    for (const auto& placeholder : placeholderTexts)
        buffer = engine::replaceAll(buffer, tokenOf(placeholder), replacementFor(placeholder));
    return buffer;
}

std::string MessageTextBox::replacementFor(const MessageBoxPlaceholderTextDataSet& placeholder) const {
    using enum MessageBoxPlaceholderType;
    switch (placeholder.placeholderType) {
        case dir_int: return replacePrice(placeholder);
        case gas_price: return replaceGasPrice();
        case dir_str: return replaceStr(placeholder);
        case dir_multi_lang: return replaceMultiLang(placeholder);
        case rnd_multi_lang: return replaceRandomMultiLang(placeholder);
        default: return textsData.getText(placeholder.messagePlaceID.value(), placeholder.messageID.value());
    }
}

std::string MessageTextBox::replacePrice(const MessageBoxPlaceholderTextDataSet& placeholder) {
    return engine::groupThousands(placeholder.directIntValue.value());
}

// The price is read when the page is shown, not when the message starts, and it needs an existing
// game system.
std::string MessageTextBox::replaceGasPrice() {
    return engine::groupThousands(GameSystem::instance->getGasChargePrice());
}

std::string MessageTextBox::replaceStr(const MessageBoxPlaceholderTextDataSet& placeholder) {
    return placeholder.directStrValue.value();
}

std::string MessageTextBox::replaceMultiLang(const MessageBoxPlaceholderTextDataSet& placeholder) {
    return placeholder.multiLangTextDataSet.textSelect(Universe::language());
}

std::string MessageTextBox::replaceRandomMultiLang(const MessageBoxPlaceholderTextDataSet& placeholder) const {
    const std::string text = textsData.getText(placeholder.messagePlaceID.value(), placeholder.messageID.value());
    const std::vector<std::string_view> parts = engine::split(text, "|");
    // The index is forced into range: for "a|b|c", 5 gives "c" and -1 gives "a". The part is
    // copied into a string because it is only a view into the local text.
    return std::string(parts[std::clamp(placeholder.randomIndex.value(), 0, static_cast<int>(parts.size()) - 1)]);
}

}  // namespace Kelvara::tolvane

/*
 * Turns a message into typed lines: the text is split, and each trimmed line is then read as words
 * or as a tag. Tags match in either case and, except for the sound and number tags, only as a
 * whole line, so "@yn maybe" is ignored.
 */
#include "Scripts/UI/Dialogue/MessageMarkup.h"

#include "Engine/Core/Strings.h"

namespace Kelvara::tolvane {
namespace {

MessageLine readLine(std::string_view line) {
    using enum MessageLine::Kind;
    constexpr std::string_view numberTag = "@nsel";
    constexpr std::string_view soundTag = "@snd";
    if (!line.starts_with('@')) return {text, std::string(line)};

    const std::string tag = engine::toLower(line);
    if (tag == "@") return {pageEnd};
    if (tag == "@yn") return {yesNo};
    if (tag == "@yn no") return {yesNo, {}, 0, true};
    if (tag == "@gs1") return {showCap};
    if (tag == "@gs2") return {openCap};
    if (tag == "@gs3") return {refuel};
    if (tag == "@gs4") return {refuelByYome};
    // The name is cut from the line as written, not from the lower-case copy, so "@snd Bell" gives
    // "Bell".
    if (tag.starts_with(soundTag)) return {sound, std::string(engine::trim(line.substr(soundTag.size())))};
    if (!tag.starts_with(numberTag)) return {ignored};
    const int count = engine::parseInt(line.substr(numberTag.size())).value_or(0);
    // A count that cannot be read, or is zero or less, turns the line into a page end, so a number
    // choice has at least one answer.
    return count > 0 ? MessageLine{numberChoice, {}, count} : MessageLine{pageEnd};
}

}  // namespace

std::vector<std::string> linesOf(std::string_view message) {
    const std::string text = engine::replaceAll(engine::trimEnd(message), "\r\n", "\n");
    const std::vector<std::string_view> lines = engine::split(text, "\n\r");
    // The pieces are views into the local text, so they must be copied into strings before it
    // goes.
    return {lines.begin(), lines.end()};
}

std::vector<MessageLine> readMessageMarkup(std::string_view message) {
    std::vector<MessageLine> lines;
    for (const std::string& line : linesOf(message)) lines.push_back(readLine(engine::trim(line)));
    return lines;
}

}  // namespace Kelvara::tolvane

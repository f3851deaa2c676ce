/*
 * Feeds arbitrary bytes to the save reader, the message markup, the text layout, the backend
 * replies and the help desk protocol, and throws as soon as one of the promises spelled out here
 * does not hold. The save and help desk targets try an input both as it comes and encrypted by
 * `sealed`, because random bytes would hardly ever decrypt into a document by themselves. An input
 * that is refused in the expected way is no failure. `helpDesk` also writes to the preference
 * store, so it puts the old save back before each reply.
 */
#include "Tests/Fuzz/Targets.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Preferences.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/TextLayout.h"
#include "Scripts/Base/BackendReply.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/HelpDeskProtocol.h"
#include "Scripts/Base/HelpDeskResultCode.h"
#include "Scripts/UI/Dialogue/MessageMarkup.h"
#include "Scripts/Utils/RijndaelDataConverter.h"

namespace Kelvara::tolvane::fuzz {
namespace {

void require(bool isKept, const char* promise) {
    if (!isKept) throw std::logic_error(promise);
}

/// With a fixed prefix, so that an input always takes the same path.
std::string sealed(std::string_view text) {
    // Its first 16 characters, one AES block, also go into the encryption, so the text in front of
    // the ciphertext and the one used for it must come from the same string.
    const std::string prefix(40, 'a');
    return prefix +
           RijndaelDataConverter::EncryptAES256(GateKeeper::configuration().playDataKey, prefix.substr(0, 16), text);
}

// A `std::runtime_error` is the accepted way to refuse a text and becomes an empty result. Other
// exceptions, such as a `std::logic_error`, pass through and stop the fuzzer.
std::optional<PlayerDataSet> tryUnseal(std::string_view text) {
    try {
        return GateKeeper::unsealDocument(text, DocumentSource::cloud);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// A document whose play holds the text, as a name that a player typed, or that a script cut short, might.
PlayerDataSet holding(std::string_view text) {
    PlayerDataSet document;
    // The text is both key and value, so writing and reading must cope with it in either place.
    document.currentPlayData.emplace().playMakerStringVariables[std::string(text)] = std::string(text);
    return document;
}

}  // namespace

void save(std::string_view input) {
    for (const auto& document : {tryUnseal(input), tryUnseal(sealed(input)), std::optional(holding(input))}) {
        if (!document) continue;
        const std::string written = engine::toJson(*document).text();
        const auto reread = tryUnseal(sealed(written));
        // Compares two written forms and not the input with the output, since the input may be
        // spaced or ordered differently. An empty `reread` fails too, before it could be
        // dereferenced.
        require(reread && engine::toJson(*reread).text() == written,
                "what can be read or held can be saved and read again");
    }
}

void markup(std::string_view input) {
    const std::vector<MessageLine> lines = readMessageMarkup(input);
    require(!lines.empty(), "a message has a line");
    for (const MessageLine& line : lines) {
        require(line.text.find_first_of("\r\n") == std::string::npos, "a line is one line");
        // Compares two truths, so it fails both for a number choice without answers and for
        // another kind of line that has some.
        require((line.kind == MessageLine::Kind::numberChoice) == (line.choiceCount > 0), "a choice has answers");
    }
}

void richText(std::string_view input) {
    // Without a first byte there is no style to read, and `front` on an empty view is undefined.
    if (input.empty()) return;
    // For example, `a` is 0x61 with bits 0, 5 and 6 set: a smallest size of 12, aligned left,
    // wrapped, tags read, in a box of 400 by 120. Bits 5 to 7 choose nothing.
    const auto hasBit = [bits = input.front()](int bit) { return (bits >> bit & 1) != 0; };
    const std::string_view text = input.substr(1);
    const engine::TextStyle style{.minSize = hasBit(0) ? 12.0F : 0,
                                  .align = hasBit(1) ? engine::TextAlign::Center : engine::TextAlign::Left,
                                  .wraps = !hasBit(2),
                                  .readsTags = !hasBit(3)};
    const engine::Vec2 box = hasBit(4) ? engine::Vec2(0, 0) : engine::Vec2(400, 120);
    engine::TextLayout layout;
    layout.set(text, style, box);
    // The sum is finite only if both sides are, so one test catches an infinity or a NaN in
    // either.
    require(layout.lineCount() > 0 && std::isfinite(layout.size().x + layout.size().y), "a text has a size");
    // The middle byte may lie inside a tag or a character of several bytes. The way from offset to
    // caret and back must still end within the text.
    require(layout.offsetAt(layout.caret(text.size() / 2).center()) <= text.size(), "the caret stays in the text");

    engine::DrawList list;
    list.begin(box, {});
    list.setView({}, {{}, box});
    layout.draw(list, {}, {});
}

void backend(std::string_view input) {
    using enum BackendReply::Call;
    for (const auto call : {login, loginWithData, update}) {
        // Status 400 must win over whatever the body claims.
        require(!BackendReply::read(call, 400, input).isSuccess, "an error is no success");
        const BackendReply reply = BackendReply::read(call, 200, input);
        require(reply.isSuccess || !reply.playData, "a failure brings no save");
        // An update is exempt, for it need not bring a ticket.
        require(!reply.isSuccess || call == update || !reply.sessionTicket.empty(), "a login brings a ticket");
        require(reply.sessionTicket.find_first_of("\r\n") == std::string::npos, "a ticket cannot start a header");
        // The result does not matter here: the save may be read or refused, as long as nothing but
        // a `std::runtime_error` comes of it.
        if (reply.playData) tryUnseal(*reply.playData);
    }
}

void helpDesk(std::string_view input) {
    HelpDeskProtocol::readSendReply(input);
    const std::string old = sealed(R"({"cloudID":"ours"})");
    for (const std::string& reply : {std::string(input), sealed(input)}) {
        // Set anew in each round, because a reply that was taken may have replaced the save.
        engine::preferences().setString(GateKeeper::configuration().playDataLocalKey, old);
        const bool isTaken = HelpDeskProtocol::takeReceiveReply(reply) == HelpDeskResultCode::done;
        // Compares the sealed text itself, so a refused reply may not even write the same document
        // again.
        require(isTaken || GateKeeper::loadAllDataCode() == old, "a refused reply leaves the save alone");
        require(GateKeeper::loadAll().cloudID == "ours", "the save stays readable and keeps its cloud id");
    }
}

}  // namespace Kelvara::tolvane::fuzz

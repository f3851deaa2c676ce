/*
 * Checks every text of every place in three ways: that no language is empty, that each translation
 * carries the same mark-up as the English, and that the font can draw each character. forEachText
 * feeds all three checks. For the second, markupOf reduces a text to a list of strings that can be
 * compared directly; for the third, canBeDrawn decides on one code point at a time.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Spelling.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

void forEachText(const Project& project, const auto& visit) {
    for (const Json::Member& place : project.texts.places().asObject())
        for (const Json::Member& text : place.value.asObject()) visit(text.key, text.value);
}

// Appends each stretch from an opening mark to its closing one, marks included. The view is a
// copy, so cutting it down leaves the caller's text whole.
void collectBetween(std::string_view text, std::string_view open, std::string_view close,
                    std::vector<std::string>& found) {
    for (std::size_t start = text.find(open); start != std::string_view::npos; start = text.find(open)) {
        // The search starts behind the opening mark because the two can be alike: otherwise "$$"
        // would find itself. In "a $$x$$ b" start is 2 and end is 5, so 5 characters, "$$x$$", are
        // taken and " b" remains.
        const std::size_t end = text.find(close, start + open.size());
        // An opening mark that is never closed ends the search, and is not collected.
        if (end == std::string_view::npos) return;
        found.emplace_back(text.substr(start, end + close.size() - start));
        text.remove_prefix(end + close.size());
    }
}

/// All of a text that is not language: its "@" lines in order, then its placeholders, style tags and the bars between
/// random parts, which a translator may move.
std::vector<std::string> markupOf(std::string_view text) {
    std::vector<std::string> markup;
    for (const std::string_view line : engine::split(text, "\n"))
        if (engine::trim(line).starts_with('@')) markup.emplace_back(engine::trim(line));
    // Marks where the "@" lines end. They keep their order, and only what is added after them is
    // sorted.
    const auto fixedCount = std::ssize(markup);
    collectBetween(text, "$$", "$$", markup);
    collectBetween(text, "<", ">", markup);
    collectBetween(text, "{", "}", markup);
    // An empty closing mark is found at once, right behind the bar, so each bar is collected as
    // "|" alone. Their number is thus compared, not their position.
    collectBetween(text, "|", "", markup);
    std::sort(markup.begin() + fixedCount, markup.end());
    return markup;
}

const Check everyLanguage([](const Project& project) {
    forEachText(project, [&](const std::string& id, const Json& text) {
        for (const std::string_view language : languages)
            if (readAuthored<std::string>(text[language]).empty())
                project.error(text.origin, "\"{}\" has no {} text; translate it", id, language);
    });
});

const Check sameMarkup([](const Project& project) {
    forEachText(project, [&](const std::string&, const Json& text) {
        // Without English there is nothing to compare with.
        if (!text.find("en")) return;
        const std::vector<std::string> english = markupOf(text["en"].asString());
        for (const auto& [language, translation] : text.asObject())
            if (const auto markup = markupOf(translation.asString()); markup != english)
                project.error(translation.origin, "{} has the mark-up [{}] but en has [{}]; make them agree", language,
                              fmt::join(markup, " "), fmt::join(english, " "));
    });
});

/// The faces of the font differ in the shapes of their characters, not in which they have.
bool canBeDrawn(char32_t character) {
    constexpr auto language = engine::SystemLanguage::English;
    const engine::FontFace& face = engine::Glyphs::shared().face(engine::Font::Sans, language);
    if (face.has(character)) return true;
    // A character that the face lacks can still be drawn from the pieces that spell it, provided
    // the face has every one. With no pieces all_of is true, so such a character passes.
    const auto spelling = engine::Spelling::of(character, face, language);
    return std::ranges::all_of(std::span(spelling.pieces).first(spelling.count),
                               [&](const engine::Spelling::Piece& piece) { return face.has(piece.code); });
}

const Check everyGlyph([](const Project& project) {
    forEachText(project, [&](const std::string&, const Json& text) {
        for (const Json::Member& translation : text.asObject()) {
            for (std::string_view rest = translation.value.asString(); !rest.empty();) {
                // Takes the code point off the front of rest, which is what brings the loop to its
                // end.
                const char32_t code = engine::popCodePoint(rest);
                if (!canBeDrawn(code))
                    project.error(translation.value.origin, "the font has no U+{:04X}; write it another way",
                                  std::uint32_t{code});
            }
        }
    });
});

}  // namespace
}  // namespace content

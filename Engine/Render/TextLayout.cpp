/*
 * Breaks a text into lines, shrinks it towards a box, aligns it, and converts between byte offsets
 * and points. A change of text, style or language rebuilds the characters and their cells; a
 * change of box alone reuses them. Breaking lines then writes each cell's position and width,
 * which alignment, carets and clicks rely on, so the steps must keep this order.
 */
#include "Engine/Render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/LineBreaks.h"
#include "Engine/Render/Glyphs.h"

namespace engine {
namespace {

constexpr float lineHeight = 1.3F;
constexpr float shrinkStep = 0.96F;
/// A box made to a text's measured size must hold it, whatever rounding did on the way.
constexpr float tolerance = 0.01F;

// Control codes count as spaces, so a line end adds no width and never wraps.
bool isSpace(char32_t code) { return code <= U' ' || code == U'\u3000'; }

}  // namespace

float TextLayout::Line::height() const { return fontSize * lineHeight; }

void TextLayout::set(std::string_view newText, const TextStyle& newStyle, Vec2 boxSize) {
    // Lines are empty only before the first call, so even an empty text in the default style gets
    // laid out once.
    const bool isSameText = !lines.empty() && newText == text && newStyle == style && language == textLanguage();
    if (isSameText && boxSize == box) return;
    box = boxSize;
    if (!isSameText) {
        text = newText;
        style = newStyle;
        language = textLanguage();
        readRichText(text, style, characters);
        makeCells();
    }
    // Size 32 with a minimum of 16 gives 0.5. The loop tries 1, 0.96, 0.9216 and so on, ending at
    // exactly 0.5; a text still too large then stays that way.
    const float leastShrink = style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
    shrink = 1;
    while (!breakLines() && shrink > leastShrink) shrink = std::max(shrink * shrinkStep, leastShrink);
    align();
}

void TextLayout::makeCells() {
    // Kept between calls, so that a counter that changes every frame allocates nothing.
    static std::u32string codes;
    static LineBreaks breaks;
    codes.clear();
    for (const RichCharacter& character : characters) codes.push_back(character.code);
    breaks.find(codes);

    cells.clear();
    for (const RichCharacter& character : characters) {
        FontFace& face = Glyphs::shared().face(character.font, language);
        // The cell count is read before the push, so it is the index of this character.
        cells.push_back({&face, Spelling::of(character.code, face, language), breaks.allowsBreakAfter(cells.size())});
    }
}

bool TextLayout::breakLines() {
    lines.clear();
    bool isWordCut = false;
    // A filled line takes at least one character, so this loop always advances.
    for (std::size_t first = 0; first < characters.size(); first = lines.back().end) {
        lines.push_back(fillLine(first));
        isWordCut = isWordCut || !cells[lines.back().end - 1].allowsBreakAfter;
    }
    // An empty text, or one that ends in a line end, needs an empty line for the caret to stand
    // on.
    if (characters.empty() || characters.back().code == U'\n') {
        lines.push_back(finishLine(characters.size(), characters.size()));
    }

    // Spacing stretches only the gaps, not the last line: two lines of height 40 at spacing 1.5
    // give -20 + 60 + 60 = 100.
    extent = {0, lines.back().height() * (1 - style.lineSpacing)};
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.width), extent.y + line.height() * style.lineSpacing};
    }
    return !isWordCut && extent.x <= box.x + tolerance && extent.y <= box.y + tolerance;
}

TextLayout::Line TextLayout::fillLine(std::size_t first) {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t index = first; index < cells.size(); ++index) {
        const RichCharacter& character = characters[index];
        Cell& cell = cells[index];
        cell.x = pen;
        cell.width = cell.spelling.advance * character.size * shrink;
        if (character.code == U'\n') return finishLine(first, index + 1);
        // The first character stays however narrow the box is, and spaces may hang over the edge.
        if (style.wraps && index > first && !isSpace(character.code) && pen + cell.width > box.x + tolerance) {
            // Without an allowed break the word is cut here, which makes the caller report a
            // misfit and try a smaller size.
            return finishLine(first, lastBreak > first ? lastBreak : index);
        }
        if (cell.allowsBreakAfter) lastBreak = index + 1;
        // A letter spacing of 5 at size 40 adds 2.
        pen += cell.width + style.letterSpacing / 100 * character.size * shrink;
    }
    return finishLine(first, cells.size());
}

TextLayout::Line TextLayout::finishLine(std::size_t first, std::size_t end) const {
    // An empty line has no characters to take its height from, so it uses the style's size.
    Line line{.first = first, .end = end, .fontSize = first == end ? fontSize() : 0};
    for (std::size_t index = first; index < end; ++index) {
        line.fontSize = std::max(line.fontSize, characters[index].size * shrink);
        // Overwritten at each visible character, so spaces count only when something visible
        // follows them.
        if (!isSpace(characters[index].code)) line.width = cells[index].x + cells[index].width;
    }
    return line;
}

void TextLayout::align() {
    // The order of the enum's values matters: left, center and right become 0, 0.5 and 1.
    const float across = static_cast<float>(style.align) / 2;
    const float down = static_cast<float>(style.verticalAlign) / 2;
    // In a box 100 high, a text 40 high starts at 100, 70 or 40 for top, middle or bottom.
    float top = box.y - (box.y - extent.y) * down;
    for (Line& line : lines) {
        line.left = (box.x - line.width) * across;
        line.middle = top - line.height() / 2;
        top -= line.height() * style.lineSpacing;
    }
}

float TextLayout::caretX(const Line& line, std::size_t index) const {
    if (index < line.end) return line.left + cells[index].x;
    return line.first == line.end ? line.left : line.left + cells[index - 1].x + cells[index - 1].width;
}

Rect TextLayout::caret(std::size_t offset) const {
    if (lines.empty()) return {};
    // An offset inside a tag or a character moves on to the next character's start.
    const auto index = static_cast<std::size_t>(
        std::ranges::lower_bound(characters, offset, {}, &RichCharacter::offset) - characters.begin());
    // The last line is left out of the search, so an index past every character falls back to it.
    const Line& line = *std::ranges::upper_bound(lines.begin(), lines.end() - 1, index, {}, &Line::end);
    return {{caretX(line, index), line.middle - line.height() / 2}, {0, line.height()}};
}

std::size_t TextLayout::offsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const Line& line =
        *std::ranges::min_element(lines, {}, [&](const Line& each) { return std::abs(each.middle - point.y); });
    // Beyond the last character of a line that is not the last, the caret would be shown on the next.
    const std::size_t last = &line == &lines.back() ? line.end : line.end - 1;
    // The caret passes a character once the point is beyond its middle.
    std::size_t index = line.first;
    while (index < last && point.x > caretX(line, index) + cells[index].width / 2) ++index;
    return index < characters.size() ? characters[index].offset : text.size();
}

}  // namespace engine

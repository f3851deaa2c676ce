#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/RichText.h"
#include "Engine/Render/Spelling.h"

namespace engine {

class DrawList;

/// How an animation changes one character of a text.
struct CharacterPose {
    Vec2 offset;
    float alpha = 1;
};

/// A text set in lines inside a box. It needs no window. Positions count from the box's lower left corner, y up.
class TextLayout {
public:
    /// Lays the text out, unless text, style, box and language are what they were: call it before every use.
    void set(std::string_view text, const TextStyle& style, Vec2 boxSize);

    /// The width of the longest line and the height of all lines. An empty text is one line high.
    [[nodiscard]] Vec2 size() const { return extent; }
    /// The style's size, or what it had to shrink to.
    [[nodiscard]] float fontSize() const { return style.size * shrink; }
    [[nodiscard]] std::size_t lineCount() const { return lines.size(); }
    /// Spaces and line ends count; tags do not.
    [[nodiscard]] std::size_t characterCount() const { return characters.size(); }

    /// The caret before the character that starts at this byte of the text: as high as its line, and of no width.
    [[nodiscard]] Rect caret(std::size_t offset) const;
    /// The byte of the text before which a click at this point puts the caret.
    [[nodiscard]] std::size_t offsetAt(Vec2 point) const;

    /// Draws with the box's lower left corner at `corner`. A colour tag replaces `color` but for its alpha. `poses`
    /// go to the characters in order; those beyond its end stay as they are.
    void draw(DrawList& list, Vec2 corner, Color color, std::span<const CharacterPose> poses = {}) const;

private:
    /// Where a character is on its line.
    struct Cell {
        FontFace* face = nullptr;
        Spelling spelling;
        bool allowsBreakAfter = false;
        float x = 0;
        float width = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;     ///< Without the spaces at its end.
        float fontSize = 0;  ///< Of its largest character.
        float left = 0;
        float middle = 0;

        [[nodiscard]] float height() const;
    };

    void makeCells();
    /// Says whether the text fits the box without cutting a word.
    bool breakLines();
    Line fillLine(std::size_t first);
    Line finishLine(std::size_t first, std::size_t end) const;
    void align();
    [[nodiscard]] float caretX(const Line& line, std::size_t index) const;

    std::string text;
    TextStyle style;
    Vec2 box;
    SystemLanguage language = SystemLanguage::English;

    std::vector<RichCharacter> characters;
    std::vector<Cell> cells;  ///< One for each character.
    std::vector<Line> lines;
    float shrink = 1;
    Vec2 extent;
};

}  // namespace engine

#pragma once

#include <string>

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class LetterSpacing;
class TextAnimation;

/// A label, centred in its box unless told otherwise. Ray casts pass through it unless `raycastTarget` is switched on.
class Text final : public Graphic {
public:
    static void describe(Fields<Text>& fields);

    Text() { raycastTarget = false; }

    Font font = Font::Sans;
    float size = 36;
    float minSize = 0;  ///< When above zero, a text too large for its box shrinks, but no further than this.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wraps = true;
    bool readsTags = true;

    const std::string& text() const { return content; }
    void setText(std::string_view text);

    /// The text as it is set in its box now.
    const TextLayout& layout();

    void draw(DrawList& list, const Surface& surface) override;

private:
    void onRead(const Json& values) override;
    const TextLayout& layoutIn(Vec2 boxSize);

    std::string content;
    TextLayout lines;
    std::vector<CharacterPose> poses;
    const LetterSpacing* letterSpacing = nullptr;
    const TextAnimation* animation = nullptr;
};

}  // namespace engine

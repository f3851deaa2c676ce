/*
 * Lays out a string in its box and draws it. Measuring and drawing both go through layoutIn(),
 * which gathers the fields into a style and sets the one TextLayout kept here, so the reference it
 * returns shows whatever size was asked for last.
 */
#include "Engine/UI/Text.h"

#include "Engine/Render/DrawList.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LetterSpacing.h"
#include "Engine/UI/TextAnimation.h"

namespace engine {

ENGINE_COMPONENT(Text);

void Text::describe(Fields<Text>& fields) {
    fields.inherit<Graphic>();
    fields.field<&Text::content>("text");
    ENGINE_FIELDS(fields, font, size, minSize, align, verticalAlign, lineSpacing, wraps, readsTags);
    fields.shorthand("text");
}

// The two helpers are looked up here and may be null; whether they are enabled is checked at each
// use.
void Text::onRead(const Json& values) {
    Graphic::onRead(values);
    letterSpacing = object().peek<LetterSpacing>();
    animation = object().peek<TextAnimation>();
}

void Text::setText(std::string_view text) {
    // The same text again must not cost a new layout.
    if (text == content) return;
    content = text;
    Layout::invalidate(object());
}

const TextLayout& Text::layout() { return layoutIn(box().size()); }

const TextLayout& Text::layoutIn(Vec2 boxSize) {
    const TextStyle style{.font = font,
                          .size = size,
                          .minSize = minSize,
                          .align = align,
                          .verticalAlign = verticalAlign,
                          .letterSpacing = letterSpacing && letterSpacing->isEnabled() ? letterSpacing->spacing : 0,
                          .lineSpacing = lineSpacing,
                          .wraps = wraps,
                          .readsTags = readsTags};
    lines.set(content, style, boxSize);
    return lines;
}

void Text::draw(DrawList& list, const Surface& surface) {
    const Color shown = shownColor(surface);
    if (content.empty() || shown.a <= 0) return;
    const std::size_t count = layoutIn(surface.rect.size).characterCount();

    // A text may overflow its box on any side.
    const Vec2 overflow = glm::max(lines.size() - surface.rect.size, Vec2(0));
    // A text 140 wide in a box of 100 has an overflow of 40, added on both sides because the
    // alignment decides where it sticks out.
    if (!list.mayShow({surface.rect.min - overflow, surface.rect.size + overflow * 2.0F})) return;

    // Stays empty without a running animation component; otherwise it holds one pose per
    // character, in order.
    poses.clear();
    if (animation && animation->isEnabled())
        for (std::size_t i = 0; i < count; ++i) poses.push_back(animation->pose(i, count));
    lines.draw(list, surface.rect.min, shown, poses);
}

}  // namespace engine

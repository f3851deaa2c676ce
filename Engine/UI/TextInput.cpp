/*
 * Edits a UTF-8 string at a cursor counted in bytes, which has to stand at the start of a
 * character or at the end. onSubmit() begins the editing; onUpdate() then passes each frame's
 * keystrokes to apply(), and show() brings display, placeholder and caret in line with the result.
 * endEditing() is the one way out, whatever the cause.
 */
#include "Engine/UI/TextInput.h"

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Host.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace engine {
namespace {

constexpr float blinkPeriod = 1.1F;
constexpr char32_t deleteCharacter = 0x7F;
constexpr char32_t malformedCharacter = 0xFFFD;

// Continuation bytes have the form 10xxxxxx. In "é", the bytes C3 A9, only C3 starts a character.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

}  // namespace

ENGINE_COMPONENT(TextInput);

void TextInput::describe(Fields<TextInput>& fields) {
    fields.inherit<Selectable>();
    fields.field<&TextInput::content>("text");
    ENGINE_FIELDS(fields, display, caret, placeholder, multiline);
}

void TextInput::setText(std::string text) {
    content = std::move(text);
    // The old offset might lie beyond the new text or inside a character.
    cursor = content.size();
    show();
}

void TextInput::onPointerClick(const PointerEvent& event) {
    if (!isInteractable()) return;
    const Box& area = display->box();
    // The display may also hold a composition, so its offset can exceed the text or fall inside a
    // character; the loop moves on to the next start.
    cursor = std::min(display->layout().offsetAt(area.screenToLocal(event.position) - area.rect().min), content.size());
    while (cursor < content.size() && !startsCharacter(content[cursor])) ++cursor;
    onSubmit();
}

void TextInput::onSubmit() {
    const Ref<Camera> camera = object().getInParents<Canvas>()->camera;
    service<Input>().beginTextInput(boundsOf(box().worldRect(), camera->view()));
    // Set before show(), which places the caret only while editing.
    editing = true;
    select();
    show();
}

void TextInput::onWake() {
    // Typed tags have to appear as they were typed.
    display->readsTags = false;
    display->wraps = multiline;
    display->verticalAlign = multiline ? VerticalAlign::Top : VerticalAlign::Middle;
    setText(content);
}

void TextInput::onUpdate() {
    if (!editing) return;
    if (!isSelected() || !isInteractable()) return endEditing();

    const Input& input = service<Input>();
    // Enter or Escape can end the editing halfway; the strokes after it are dropped.
    for (const Keystroke& stroke : input.keystrokes())
        if (editing) apply(stroke);
    if (!editing) return;
    // Not done every frame, because show() restarts the blinking.
    if (!input.keystrokes().empty() || composition != input.composition()) {
        composition = input.composition();
        show();
    }
    blinkTime = std::fmod(blinkTime + Time::delta(), blinkPeriod);
    caret->setAlpha(blinkTime < blinkPeriod / 2 ? 1 : 0);
}

void TextInput::endEditing() {
    // Makes repeated calls harmless, such as onDisable() after Escape.
    if (!std::exchange(editing, false)) return;
    service<Input>().endTextInput();
    composition.clear();
    show();
}

void TextInput::apply(const Keystroke& stroke) {
    switch (stroke.command) {
        case EditCommand::Insert: return insert(stroke.text);
        case EditCommand::Paste: return insert(service<Host>().clipboard());
        case EditCommand::Enter: return multiline ? insert("\n") : endEditing();
        case EditCommand::Escape: return endEditing();
        // At the start of the text both ends are 0 and nothing is erased.
        case EditCommand::Backspace: return erase(boundaryBefore(), cursor);
        case EditCommand::Delete: return erase(cursor, boundaryAfter());
        case EditCommand::Left: cursor = boundaryBefore(); return;
        case EditCommand::Right: cursor = boundaryAfter(); return;
        case EditCommand::Home: cursor = 0; return;
        case EditCommand::End: cursor = content.size(); return;
    }
}

void TextInput::insert(std::string_view typed) {
    while (!typed.empty()) {
        // The length that popCodePoint() takes off is the character's size in bytes. A refused
        // character is skipped alone: pasting "a", a line break and "b" into a single line gives
        // "ab".
        const std::string_view rest = typed;
        if (!accepts(popCodePoint(typed))) continue;
        const std::size_t bytes = rest.size() - typed.size();
        content.insert(cursor, rest.substr(0, bytes));
        cursor += bytes;
    }
}

void TextInput::erase(std::size_t first, std::size_t end) {
    content.erase(first, end - first);
    cursor = first;
}

bool TextInput::accepts(char32_t character) const {
    // Line breaks are settled before the control characters, which they belong to, and without
    // asking the filter.
    if (character == U'\n') return multiline;
    if (character < U' ' || character == deleteCharacter || character == malformedCharacter) return false;
    return !filter || filter(character);
}

std::size_t TextInput::boundaryBefore() const {
    // In "aé", from cursor 3, byte 2 is a continuation and byte 1 a start, so the result is 1.
    std::size_t at = cursor;
    while (at > 0 && !startsCharacter(content[--at])) continue;
    return at;
}

std::size_t TextInput::boundaryAfter() const {
    std::string_view rest = std::string_view(content).substr(cursor);
    if (!rest.empty()) popCodePoint(rest);
    return content.size() - rest.size();
}

void TextInput::show() {
    // The composition goes into a copy only, so abandoning it leaves the text untouched.
    display->setText(std::string(content).insert(cursor, composition));
    if (placeholder) placeholder->setActive(display->text().empty());
    // The caret shows steadily right after a change.
    blinkTime = 0;
    caret->setAlpha(editing ? 1 : 0);
    if (editing)
        placeCaret();
    else
        display->box().setAnchoredPosition({0, 0});
}

/// Also shifts the text by as little as keeps the caret in view.
void TextInput::placeCaret() {
    const Rect spot = display->layout().caret(cursor + composition.size());
    Box& bar = caret->box();
    bar.setHeight(spot.size.y);
    bar.setAnchoredPosition(spot.min);

    Box& area = display->box();
    // In a view 200 wide, a caret 2 wide at x = 250 moves the text from 0 to -52. Going back to x
    // = 100 leaves it there, since the caret is still in view.
    Vec2 shift = glm::max(glm::min(area.anchoredPosition(), area.size() - spot.min - bar.size()), -spot.min);
    // Several lines scroll only vertically, a single one only horizontally.
    shift[multiline ? 0 : 1] = 0;
    area.setAnchoredPosition(shift);
}

}  // namespace engine

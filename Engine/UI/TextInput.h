#pragma once

#include <functional>
#include <string>

#include "Engine/UI/Selectable.h"

namespace engine {

class Graphic;
class Text;
struct Keystroke;

/// A field to type into. A click or submit starts the editing; Escape, Enter (in a single line), a press elsewhere or
/// becoming unusable ends it.
class TextInput final : public Selectable {
public:
    static void describe(Fields<TextInput>& fields);

    Ref<Text> display;        ///< Fills a parent that clips, and is shifted to keep the caret in view.
    Ref<Graphic> caret;       ///< A child of the display, anchored at its bottom left.
    Ref<Object> placeholder;  ///< Active while the field is empty. Optional.
    bool multiline = false;
    /// When set, a character that the player types or pastes is taken only if this agrees.
    std::function<bool(char32_t)> filter;

    const std::string& text() const { return content; }
    void setText(std::string text);

    void onPointerClick(const PointerEvent& event) override;
    void onSubmit() override;

private:
    void onWake() override;
    void onUpdate() override;
    void onDisable() override { endEditing(); }
    void endEditing();
    void apply(const Keystroke& stroke);
    void insert(std::string_view typed);
    void erase(std::size_t first, std::size_t end);
    bool accepts(char32_t character) const;
    std::size_t boundaryBefore() const;
    std::size_t boundaryAfter() const;
    void show();
    void placeCaret();

    std::string content;
    std::string composition;  ///< What an input method shows at the caret, not yet part of the text.
    std::size_t cursor = 0;   ///< The byte that the caret stands before.
    bool editing = false;
    float blinkTime = 0;
};

}  // namespace engine

/*
 * Checks toggles, a slider, a text animation and a text field by calling them or sending
 * keystrokes, and by collecting what their listeners report. The Typing fixture clicks its field
 * in the constructor, so its tests begin with the keyboard already there. Toggles and sliders
 * respond within the call itself, while the text animation needs frames to move on.
 */
#include "Engine/Platform/Host.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAnimation.h"
#include "Engine/UI/TextInput.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Widgets = InterfaceTest;

TEST_F(Widgets, TogglesOfAGroupReportEachChangeOnceAndMayAllBeOff) {
    show(R"({"name": "Tabs", "ToggleGroup": {}, "children": [
        {"name": "A", "Toggle": {"group": "Tabs", "isOn": true}}, {"name": "B", "Toggle": {"group": "Tabs"}}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"})
        the<Toggle>(name).onValueChanged.listen(&the<Toggle>(name),
                                                [&, name](bool on) { changes.push_back((on ? "+" : "-") + name); });
    // The group turns A off before B reports, and the same call again reports nothing. B may then
    // go off and leave none on. The silent change takes effect but is not in the list.
    the<Toggle>("B").setOn(true);
    the<Toggle>("B").setOn(true);
    the<Toggle>("B").setOn(false);
    the<Toggle>("A").setOnSilently(true);
    EXPECT_THAT(changes, ElementsAre("-A", "+B", "-B"));
    EXPECT_TRUE(the<Toggle>("A").isOn());
}

TEST_F(Widgets, ASliderKeepsItsValueInRangeAndReportsOnlyChanges) {
    show(R"({"name": "Slider", "Box": {"size": [400, 88]}, "children": [{"name": "Knob", "Box": {"size": 20}}],
             "Slider": {"handle": "Knob", "minValue": 1, "maxValue": 5, "wholeNumbers": true}})");
    Slider& slider = the<Slider>("Slider");
    std::vector<float> changes;
    slider.onValueChanged.listen(&slider, [&](float value) { changes.push_back(value); });
    // The value starts at 1, so the first call is no change. 2.4 rounds to 2, which makes the next
    // call none either; not-a-number falls back to the minimum 1 and 9 is held at 5.
    for (const float value : {1.0F, 2.4F, 2.0F, std::nanf(""), 9.0F}) slider.setValue(value);
    // The middle of the knob sits on the slider's right end at 200, so its left side is 10 less.
    EXPECT_EQ(sidesOf("Knob")[0], 190);
    slider.setRange(0, 0);
    EXPECT_THAT(changes, ElementsAre(2, 1, 5, 0));
}

TEST_F(Widgets, ATextAnimationRevealsInOrderAndCompletesOnceUnlessStopped) {
    show(R"({"name": "Title", "Text": "Dusk", "TextAnimation": {"appearTime": 1, "holdTime": 0.5, "fadeTime": 0.5}})");
    auto& animation = the<TextAnimation>("Title");
    int completions = 0;
    animation.m_onComplete.listen(&animation, [&] { ++completions; });
    animation.play();
    // Half of the appearing time: the first letter is fully there and the last has not begun.
    // Stopping freezes this pose, however many frames follow, and does not complete.
    run(30);
    animation.stop();
    run(200);
    EXPECT_EQ(animation.pose(0, 4).alpha, 1);
    EXPECT_EQ(animation.pose(3, 4).alpha, 0);
    EXPECT_EQ(completions, 0);

    animation.play();
    // The whole animation lasts 2 s, or 120 frames, so it has faded out by now.
    run(200);
    EXPECT_EQ(animation.pose(0, 4).alpha, 0);
    EXPECT_EQ(completions, 1);
}

class Typing : public InterfaceTest {
protected:
    Typing() {
        show(R"({"name": "Field", "Box": {"size": [300, 60]}, "Image": {},
                 "TextInput": {"display": "Display", "caret": "Caret"}, "children": [
            {"name": "Display", "Text": {"align": "Left"}, "children": [
                {"name": "Caret", "Box": {"anchor": "bottom-left", "size": 2}, "Image": {}}]}]})");
        // Gives the field the keyboard; without it the keystrokes would go nowhere.
        clickAt({0, 0});
    }

    static TextInput& field() { return the<TextInput>("Field"); }
    void type(std::string text) { send(Keystroke{EditCommand::Insert, std::move(text)}); }
};

TEST_F(Typing, EditsWholeCharactersAtTheCaret) {
    using enum EditCommand;
    type("aé夜<b>");
    // Backspace at the very start does nothing. Right passes "a", Delete takes "é", Right passes
    // "夜" and Backspace takes it, each as a whole although they are two and three bytes long. The
    // caret is then after "a", where the "x" goes, and "<b>" stays plain text.
    for (const EditCommand command : {Home, Backspace, Right, Delete, Right, Backspace}) send(Keystroke{command});
    type("x");
    EXPECT_EQ(field().text(), "ax<b>");

    // One unit inside the left edge, so the caret goes before the first letter.
    clickAt({-149, 0});
    type("1");
    // Enter ends the editing, so the "2" is not taken.
    send(Keystroke{Enter});
    type("2");
    EXPECT_EQ(field().text(), "1ax<b>");
}

TEST_F(Typing, ACompositionShowsButIsNotTextUntilCommitted) {
    send(CompositionEvent{"よる"});
    EXPECT_EQ(the<Text>("Display").text(), "よる");
    EXPECT_EQ(field().text(), "");
    // An empty composition clears the preview; the chosen text then arrives as an ordinary insert.
    send(CompositionEvent{""});
    type("夜");
    EXPECT_EQ(the<Text>("Display").text(), "夜");
}

TEST_F(Typing, APasteIsFilteredAndTheCaretStaysInView) {
    struct FullClipboard : Host {
        // The line break and the byte that is not valid UTF-8 are dropped by the field, the emoji
        // by the filter below, as it lies above 0xFFFF.
        std::string clipboard() const override { return "a\r\n\xff😀b" + std::string(100, 'c'); }
    };
    provide<Host, FullClipboard>();
    field().filter = [](char32_t character) { return character <= 0xFFFF; };
    send(Keystroke{EditCommand::Paste});
    EXPECT_EQ(field().text(), "ab" + std::string(100, 'c'));
    // The text is wider than the field, so it is shifted until the caret touches the right edge at
    // 150.
    EXPECT_EQ(sidesOf("Caret")[2], 150);
}

TEST_F(Typing, GivesTheKeyboardBackWhenItIsLeftOrDestroyed) {
    // The area is set only while a field has the keyboard.
    ASSERT_TRUE(service<Devices>().textInputArea);
    clickAt({500, 0});
    EXPECT_FALSE(service<Devices>().textInputArea);
    clickAt({0, 0});
    // Destroyed while it is being edited, so it must let go of the keyboard on its way out.
    find("Field")->destroy();
    run();
    EXPECT_FALSE(service<Devices>().textInputArea);
}

}  // namespace
}  // namespace engine

#include "Engine/Render/TextLayout.h"

#include <gmock/gmock.h>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Application.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The text with a bar wherever a new line starts, in a box this many full-width characters wide.
    std::string wrapped(std::string_view text, float characters) {
        layout.set(text, {.size = 10}, {characters * 10, 1000});
        std::string lines;
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t offset = text.size() - rest.size();
            // A caret at x 0 marks the start of a line, which holds only for left-aligned text.
            // Offset 0 is skipped, as the first line gets no bar.
            if (offset > 0 && layout.caret(offset).min.x == 0) lines += '|';
            popCodePoint(rest);
            lines += text.substr(offset, text.size() - rest.size() - offset);
        }
        return lines;
    }

    Vec2 measure(std::string_view text, TextStyle style = {.size = 10}) {
        layout.set(text, style, {1000, 1000});
        return layout.size();
    }

    // Declared before the layout, so it is built first and destroyed last.
    Application application;
    TextLayout layout;
};

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
    // Some marks may not start a line and take the character before them along: four characters
    // would fit in "雨が降る", but then the full stop would start the next line, so る moves down too.
    // An opening bracket may not end a line. A word wider than the box is cut.
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"the rain took it", 4.2F, "the rain |took it"},
        {"mmmmm", 3, "mmm|mm"},
        {"Et alors ? Rien", 3.8F, "Et |alors ? |Rien"},
        {"il dit « jamais »", 4.5F, "il dit |« jamais »"},
        {"tour de l’eau", 5, "tour de |l’eau"},
        {"雨が降る。時計", 4, "雨が降|る。時計"},
        {"あれはちょっと", 4, "あれは|ちょっと"},
        {"そのメーター", 3, "その|メー|ター"},
        {"他說過「你好」", 4, "他說過|「你好」"},
        {"信上没有地址，问吧", 6, "信上没有地|址，问吧"},
        {"the \uFFFF took it", 4.2F, "the \uFFFF |took it"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapped(text, width), lines);
}

TEST_F(TextLayoutTest, MeasuresSpacingAndLineEnds) {
    EXPECT_EQ(measure("時計台"), Vec2(30, 13));
    // A spacing of 50 adds 5 at size 10, in the two gaps between characters; the trailing spaces
    // add nothing.
    EXPECT_EQ(measure("時計台  ", {.size = 10, .letterSpacing = 50}), Vec2(40, 13));
    // "\r\n" is one break, and the second line takes 26 at double spacing: 13 + 26 = 39.
    EXPECT_EQ(measure("時計\r\n台", {.size = 10, .lineSpacing = 2}), Vec2(20, 39));
    EXPECT_EQ(measure("時\n"), Vec2(10, 26));
    EXPECT_EQ(measure(""), Vec2(0, 13));
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagIsShown) {
    // A percentage refers to the style's size and not to the enclosing tag, so the widths are 20 +
    // 5 + 20 + 10. The surplus closing tag is ignored.
    EXPECT_EQ(measure("<size=20>時<size=50%>計</size>台</size></size>塔"), Vec2(55, 26));
    EXPECT_EQ(measure("<color=#ff0000>時<color=red><b>計"), Vec2(20, 13));
    for (const std::string_view text : {"a<b", "<size=-1>", "<size=nan>", "<color=#12>", "<>", "\xff<"}) {
        measure(text);
        EXPECT_EQ(layout.characterCount(), text.size()) << text;
    }
    measure("<b>", {.readsTags = false});
    EXPECT_EQ(layout.characterCount(), 3);
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsWithoutCuttingAWord) {
    const TextStyle style{.size = 40, .minSize = 10};
    layout.set("Sauvegarder", style, {120, 200});
    EXPECT_EQ(layout.lineCount(), 1);
    // The lower bound makes sure that it shrinks no further than needed.
    EXPECT_THAT(layout.size().x, testing::AllOf(testing::Gt(110), testing::Le(120)));

    layout.set("Sauvegarder", style, {400, 200});
    EXPECT_EQ(layout.fontSize(), 40);
    layout.set("Sauvegarder", style, {0, 0});
    EXPECT_EQ(layout.fontSize(), 10);
}

TEST_F(TextLayoutTest, ClicksAndCaretsAgree) {
    const std::string text = "時計\n\n台";
    layout.set(text, {.size = 10, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom}, {100, 100});
    EXPECT_EQ(layout.caret(text.size()), (Rect{{100, 0}, {0, 13}}));
    // These are byte offsets at character boundaries: the characters take three bytes each and the
    // line ends one.
    for (const std::size_t offset : {0, 3, 6, 7, 8, 11}) {
        EXPECT_EQ(layout.offsetAt(layout.caret(offset).center() + Vec2(2, 3)), offset);
    }
    // A point beyond the upper right gives the end of the first line, because y grows upwards.
    EXPECT_EQ(layout.offsetAt({500, 500}), 6);
}

}  // namespace
}  // namespace engine

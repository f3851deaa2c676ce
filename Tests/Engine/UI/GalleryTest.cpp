/*
 * Plays through the gallery scene as a player would, by tapping, dragging and typing, and then
 * looks at its texts in five languages on three widths of screen. The first test is a walk through
 * one open scene, so each step starts from what the one before left. It runs once for each
 * parameter of PlayByEveryHand.
 */
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextInput.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Base/Universe.h"
#include "Tests/Gallery/Measure.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

TEST_P(PlayByEveryHand, EveryWidgetOfTheGalleryWorks) {
    game.open("gallery");

    game.tap("LetterTab");
    game.tap("Check");
    // The two tabs exclude each other, so choosing one takes the mark from the other.
    EXPECT_FALSE(game.isShown("BagTab/Mark"));
    EXPECT_TRUE(game.isShown("LetterTab/Mark"));
    EXPECT_TRUE(game.get<Toggle>("Check")->isOn());

    game.drag("Slider", {400, 0});
    EXPECT_EQ(game.get<Slider>("Slider")->value(), 10);

    game.tap("Dropdown");
    // The open list lies over Check, which cannot be pressed until an option is chosen.
    EXPECT_FALSE(game.canPress("Check"));
    game.scrollTo("Bank");
    game.tap("Bank");
    EXPECT_EQ(game.get<Dropdown>("Dropdown")->value(), 7);
    EXPECT_TRUE(game.shows("Bank"));
    // Only the chosen option is still shown, so the list has closed.
    EXPECT_FALSE(game.shows("Market"));

    game.tap("Field");
    game.type("夜の郵便");
    // Tapping the second field moves the keyboard there; the first must keep its text and receive
    // nothing more.
    game.tap("Letter");
    game.type("Dear");
    EXPECT_EQ(game.get<TextInput>("Field")->text(), "夜の郵便");
    EXPECT_EQ(game.get<TextInput>("Letter")->text(), "Dear");

    EXPECT_FALSE(game.canPress("Row20"));
    game.drag("Rows/Scrollbar", {0, -450});
    EXPECT_TRUE(game.canPress("Row20"));

    game.tap("Ask");
    // Row20 was in reach a moment ago, so it is the open question that blocks it.
    EXPECT_FALSE(game.canPress("Row20"));
    game.tap("Question/No");
    EXPECT_FALSE(game.isShown("Question"));
}

TEST_F(Play, TheGallerysTextsFitInEveryLanguageOnEveryShapeOfScreen) {
    using enum SystemLanguage;
    const struct {
        const char* name;
        SystemLanguage language;
        const char* title;
    } cases[]{{"jp", Japanese, "部品の見本帳"},
              {"en", English, "Sample book"},
              {"fr", French, "Livre d’échantillons"},
              {"cn_sm", ChineseSimplified, "控件样本册"},
              {"cn_tr", ChineseTraditional, "控制項樣本冊"}};

    // Opened once only: texts already on screen must follow each change of language and size.
    game.open("gallery");
    for (const auto& each : cases) {
        Universe::setLanguage(each.language);
        // At a height of 720 these are 4:3, 16:9 and 7:3.
        for (const int width : {960, 1280, 1680}) {
            game.resize(width, 720);
            game.wait(0.5F);
            EXPECT_TRUE(game.shows(each.title));
            EXPECT_TRUE(game.canPress("Ask")) << each.name;
            // Names the language in failures reported from inside the measuring.
            SCOPED_TRACE(each.name);
            measure::whatIsShown();
        }
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

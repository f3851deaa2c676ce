/*
 * Checks how a text is chosen by place, id and language, and how a label in a scene follows that
 * choice. The first test loads a sealed table and asks it directly, with the language taken from
 * storage. The second opens a scene in which a label is the child of a button, then changes the
 * language and the button's state and runs frames to see both arrive.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Tests/Support/ServicesTest.h"

namespace Kelvara::tolvane {
namespace {

using enum engine::SystemLanguage;
using Texts = ServicesTest;

TEST_F(Texts, ALookUpTakesTheLastPlaceTheFirstTextAndFallsBackToEnglish) {
    addSealedTable("texts", R"([{"placeID": "quay", "texts": [{"id": "old", "text_en": "Old"}]},
        {"placeID": "quay", "texts": [
            {"id": "hi", "text_jp": "やあ", "text_en": "Hi", "text_cn_sm": "欢迎", "text_cn_tr": "歡迎", "text_fr": "Salut"},
            {"id": "hi", "text_en": "Again"}, {"id": "bye", "text_en": "Bye", "text_fr": ""}]}])",
                   GateKeeper::configuration().mtjPath);
    ScenarioTextsData texts{.dataJson = {"texts"}};
    texts.loadData();

    GateKeeper::saveLanguage(Japanese);
    EXPECT_EQ(texts.getText("quay", "hi"), "やあ") << "the stored language holds before there is a root";
    // Joined, so that a single check fails if any of the three look-ups finds something.
    EXPECT_EQ(texts.getText("quay", "old") + texts.getText("", "hi") + texts.getText("lock", "hi"), "");
    // There is no German text for "hi", so the English one stands in.
    for (const auto& [language, text] :
         {std::pair{ChineseSimplified, "欢迎"}, {ChineseTraditional, "歡迎"}, {French, "Salut"}, {German, "Hi"}}) {
        EXPECT_EQ(texts.getTexts("quay", "hi")->textSelect(language), text);
        EXPECT_EQ(texts.getTexts("quay", "bye")->textSelect(language), "Bye");
    }
}

TEST_F(Texts, ALabelFollowsTheLanguageAndPalesWithItsButton) {
    // Stored before the scene opens, because the label takes its first text from it.
    GateKeeper::saveLanguage(English);
    open(R"([{"name": "Yes", "Button": {}, "children": [
              {"name": "Label", "Text": {"enabled": false}, "UITextChangeByLanguage": {"texts": {"en": "Yes", "fr": "Oui"}}}]},
             {"name": "Universe", "Universe": {}}])");
    const auto label = find("Label")->get<engine::Text>();
    // The scene has the text switched off; it is switched on along with its words.
    EXPECT_TRUE(label->isEnabled());
    EXPECT_EQ(label->text(), "Yes");

    Universe::setLanguage(French);
    // False comes first, so the pass with true also shows that the full colour returns.
    for (const bool isInteractable : {false, true}) {
        find("Yes")->get<engine::Button>()->interactable = isInteractable;
        run(2);
        EXPECT_EQ(label->text(), "Oui");
        EXPECT_EQ(label->color.a, isInteractable ? 1 : 0.5F);
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

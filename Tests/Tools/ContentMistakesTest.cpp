/*
 * Gives the content build small broken projects and checks its complaints by file, line and
 * wording. Each test adds to or replaces files of the fixture's tiny project, which has no
 * mistakes of its own, and then reads the list with paths cut down to the content root. The
 * fixture is made anew for each test, so nothing written here reaches the next one.
 */
#include "Tests/Tools/ContentBuildTest.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// All cases share one project: a file is written, the build must complain exactly once, and the
// file is deleted. A new case must therefore be correct in all but one point, and must use a file
// name that the project does not have yet, or the deletion would take away something that later
// cases need.
TEST_F(ContentBuild, EachMistakeIsNamedWithFileLineAndRemedy) {
    // Both templates stay in place for all cases. One has a required parameter, for the cases
    // about missing, unknown and ill-typed values; the other holds a component that is only valid
    // with a path to drive on.
    write("Templates/sign.yaml", "parameters: {words: required}\nWorldText: <words>");
    write("Templates/arrow.yaml", "PlayerNaviButton: {}");
    const struct {
        std::string file, text;
        int line;
        std::string says;
    } cases[]{
        {"Stages/s.yaml", "- name: A\n  name: B", 2, "on line 1 already"},
        {"Stages/s.yaml", "- name: A\n  scale: [1, 2}", 2, "check the indentation"},
        {"Stages/s.yaml", "- name: A\n  Colider:\n    radius: 1", 2, R"(did you mean "Collider"?)"},
        {"Stages/s.yaml", "- WorldText:\n    color: #ff0000", 2, "put it in quotes"},
        {"Stages/s.yaml", "- SpriteRenderer: ui/none", 1, "there is no art named"},
        {"Stages/s.yaml", "- Script:\n    states: {a: {do: [Hide: Door]}}", 2, "no object named \"Door\""},
        {"Stages/s.yaml", "- WorldText: {color: !ink papre}", 1, R"(did you mean "paper"?)"},
        {"Stages/s.yaml", "- WorldText: !text quay/tee", 1, R"(did you mean "tea"?)"},
        {"Stages/s.yaml", "- template: sing", 1, "there is no template"},
        {"Stages/s.yaml", "- template: sign", 1, "sign needs `with: {words: ...}`"},
        {"Stages/s.yaml", "- template: sign\n  with: {words: a, word: b}", 2, "sign has no parameter \"word\""},
        {"Stages/s.yaml", "- template: sign\n  with: {words: [a]}", 2, "expected a text"},
        {"Stages/s.yaml", "- template: sign\n  with: {words: a}\n  change: {Post: {}}", 3, "nothing named \"Post\""},
        {"Stages/s.yaml", "- {for: {i: 1..9}, name: <j>}", 1, "there is no parameter \"j\""},
        {"Stages/s.yaml", "- include: Stages/s.yaml", 1, "includes itself"},
        {"Stages/s.yaml", "- name: A\n  Waypoints: [A]", 2, "at least two points"},
        {"Stages/s.yaml", "- Stage:\n  JumpStageByAction: {stageName: s, enterExitIndex: 1}", 2, "has no entrance 1"},
        {"Stages/s.yaml", "- Stage:\n  JumpStageByAction: {stageName: t}", 2, "there is no stage \"t\""},
        {"Stages/s.yaml", "- Stage:\n  children:\n    - template: arrow", 3, "has no path to drive"},
        {"Stages/s.yaml", "- ItemPickup: {itemID: 7}", 1, "has no id; write stageItemID: "},
        {"Stages/s.yaml", "- ItemPickup: {stageItemID: a}\n- ItemPickup: {stageItemID: a}", 2, "the id of another"},
        {"Scenes/s/forgotten.yaml", "name: A", 1, "nothing uses this file"},
        {"Templates/loop.yaml", "children:\n  - template: loop", 2, "loop holds itself"},
        {"Templates/lone.yaml", "name: A\nCollider: {radus: 1}", 2, R"(did you mean "radius"?)"},
        {"Tables/odd.yaml", "[]", 1, "declare its kind"},
        {"Tables/message_memory.yaml", "- [cat, quay, tea]", 1, "cat has no icon"},
        {"Tables/starting_items.yaml", "- {id: 7}\n- {id: 8}", 2, "the catalogue has no item 8"},
        {"Tables/starting_items.yaml", "- {id: 7, cont: 1}", 1, R"(did you mean "count"?)"},
        {"Tables/shops/s.yaml", "list:\n- {fromItemID: 7, exchangeRate: 1}\n- {fromItemID: 7, exchangeRate: 1}", 3,
         "another trade"},
        {"Tables/shops/s.yaml", "list:\n- {toItemID: 9, exchangeRate: 1}", 2, "the catalogue has no item 9"},
        {"Tables/shops/s.yaml", "list:\n- {explanationMessagePlaceID: quay, explanationMessageID: x, exchangeRate: 1}",
         2, "no text"},
        {"Texts/t.yaml", "a: {jp: a, en: a, cn_sm: a, cn_tr: a}", 1, "has no fr text"},
        {"Texts/t.yaml", "a: {jp: a, en: a, cn_sm: a, cn_tr: a,\n    fr: \"a\\n@yn\"}", 2, "mark-up [@yn]"},
        {"Texts/t.yaml", "a: {jp: $$str1$$, en: $$str0$$, fr: $$str0$$, cn_sm: $$str0$$, cn_tr: $$str0$$}", 1,
         "jp has"},
        {"Texts/t.yaml", "a: {jp: a, en: a, fr: Ÿก, cn_sm: a, cn_tr: a}", 1, "the font has no U+0E01"},
        {"Stages/s.yaml", "- Stage: {nextStageName: atlantis}", 1, "there is no stage"},
        {"Stages/s.yaml", "- WaypointRotationLockPoint: {forceDirection: 17}", 1,
         "there is no direction 17; choose from 1 (down) to 16, clockwise, or any number below 1"},
        {"Stages/s.yaml",
         "- {name: K, TapReciever: , SpriteAnimation: [id: down]}\n- SecretDial: {openNob: {tap: K, animSet: K}}", 2,
         R"(knob openNob has no animation "up")"},
        {"Stages/s.yaml",
         "- {name: K, TapReciever: , SpriteAnimation: [id: down, id: up]}\n"
         "- SecretDial: {initNumber: 10, openNob: {tap: K, animSet: K}}",
         2, "initNumber 10 is not a digit"},
        {"Stages/s.yaml", "- PlayerAmination: {}", 1, "the cart has 0 sprites"},
        {"Stages/s.yaml", "- SceneController_seiryu_3f_room8_peep: {}", 1, "dialSprites has 0 sprites"},
        {"Stages/s.yaml", "- {name: Glow}\n- GasStationParts: {capOpenWithEffect: Glow}", 2,
         "needs capCloseWithEffect"},
        {"Stages/s.yaml", "- SecretDial: {}", 1, "the knob openNob has no tap"},
        {"Stages/s.yaml",
         "- {name: K, TapReciever: , SpriteAnimation: [id: down, id: up]}\n"
         "- SecretDial:\n    openNob: {tap: K, animSet: K}\n    nobs:\n      - {tap: K}",
         5, "the knob nobs[0] has no animSet"},
        {"Tables/shops/s.yaml", "isPlayerSelling: false\nlist:\n- {toItemID: 7, exchangeRate: 0}", 3,
         "the trade of tea has exchangeRate 0, which gives nothing"},
        {"Tables/shops/s.yaml",
         "isPlayerSelling: false\nlist:\n  - for:\n      row:\n        - {item: tea, price: 0}\n"
         "    toItemID: !item <row.item>\n    exchangeRate: <row.price>",
         5, "the trade of tea has exchangeRate 0"},
        {"Texts/t.yaml", "t: {jp: '@snd x', en: '@snd x', fr: '@snd x', cn_sm: '@snd x', cn_tr: '@snd x'}", 1,
         "no audio"},
        {"Art/ui/a.svg", "<svg width='50%' height='4'/>", 1, "as its \"width\""},
        {"Art/ui/a.py", "raise SystemExit('out of ink')", 1, "out of ink"},
    };
    for (const auto& [file, text, line, says] : cases) {
        write(file, text);
        EXPECT_THAT(mistakes(), ElementsAre(AllOf(StartsWith(fmt::format("{}:{}: ", file, line)), HasSubstr(says))))
            << text;
        // Otherwise the next case would get this one's complaint as well.
        std::filesystem::remove(root / file);
    }
    // With the last case gone the project is correct again, so the complaints came from the cases,
    // not from the templates or from something an earlier build left behind.
    EXPECT_THAT(mistakes(), testing::IsEmpty());
}

TEST_F(ContentBuild, AWrongValueOfATemplateIsShownWhereTheTemplateWritesIt) {
    // The comment counts as a line: it is 1, the component 2, `dir` 3 and `sprites` 4. The stage
    // that uses the template must not be blamed, as it passes no value.
    write("Templates/wagon.yaml", "# A cart that cannot turn.\nPlayerAmination:\n  dir: 1\n  sprites: []");
    write("Stages/s.yaml", "- name: A\n- {name: Cart, template: wagon}");
    EXPECT_THAT(mistakes(), ElementsAre(StartsWith("Templates/wagon.yaml:4: the cart has 0 sprites")));
}

// The build has to carry on after a mistake, and a failed build must not count as up to date: the
// second run finds the same unchanged files and must give the same list in the same order.
TEST_F(ContentBuild, OneRunFindsAllMistakesAndTheNextFindsThemAgain) {
    write("Stages/s.yaml", "- Nonsense:\n- template: none\n- scale: !ink none");
    write("Tables/starting_items.yaml", "- {id: x}\n- {id: y}");
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(mistakes(), ElementsAre(StartsWith("Stages/s.yaml:1"), StartsWith("Stages/s.yaml:2"),
                                            StartsWith("Stages/s.yaml:3"), StartsWith("Tables/starting_items.yaml:1"),
                                            StartsWith("Tables/starting_items.yaml:2")));
    }
}

TEST_F(ContentBuild, AMessageWithoutAPlaceIsLookedForInItsScenes) {
    const auto saying = [&](std::string_view fields) {
        // Doubled braces come out as single ones, and only the pair after SetText is filled. Every
        // call overwrites the same stage, so the messages do not add up.
        write("Stages/quay.yaml",
              fmt::format("- Script: {{states: {{s: {{do: [Tolvane_MessageBox_SetText: {}]}}}}}}", fields));
        return mistakes();
    };
    const auto missesText = testing::Contains(HasSubstr("Texts/quay.yaml has no text"));
    EXPECT_THAT(saying("{messageID: fare}"), missesText);
    EXPECT_THAT(saying("{messageID: tea}"), Not(missesText));
    // A value that starts with $ must not be taken for the key of a text.
    EXPECT_THAT(saying("{messageID: $chosen}"), Not(missesText));
}

TEST_F(ContentBuild, TheCatalogueHasUniqueIdsAndKeysAndRealIcons) {
    write("Tables/items.yaml", "- {key: a, id: 1}\n- {key: a, id: 2}\n- {id: 1}\n- {id: 3, icon: none}");
    EXPECT_THAT(mistakes(),
                ElementsAre(HasSubstr(":2: the key"), HasSubstr(":3: the id"), HasSubstr(":4: there is no art")));
}

TEST_F(ContentBuild, TheCompleteGameMustUseEveryComponentAndAction) {
    write("Scenes/a.yaml", "- Script: {states: {s: {do: [Wait: 1]}}}");
    // An unfinished project may leave types unused; the same files are only held to that once
    // `isComplete` is set.
    EXPECT_THAT(mistakes(), testing::IsEmpty());
    options.isComplete = true;
    // The semicolon ends the type's name, so a longer name that begins the same way does not
    // match.
    const auto lists = [](const char* type) { return testing::Contains(HasSubstr(fmt::format("uses {};", type))); };
    // The scene has a Script with a Wait, so those two must be absent from the list, while
    // Collider and Roll, which it lacks, must be on it.
    EXPECT_THAT(mistakes(), AllOf(lists("Collider"), lists("Roll"), Not(lists("Script")), Not(lists("Wait"))));
}

}  // namespace
}  // namespace content

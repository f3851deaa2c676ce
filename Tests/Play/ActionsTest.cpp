/*
 * Runs script actions in a live game and checks what they leave behind: the state their script
 * ends in, its variables, the saved values, and the message window, cover, sound or rumble. A test
 * writes its script as JSON text, and the fixture registers it as a template, instantiates it and
 * runs two frames. An event named after a state leads the script there, and finishing the actions
 * of "start" leads to "done", so the state's name tells which way an action went. The message
 * window is shared and held by one talk at a time, so a test whose script leaves it open closes it
 * itself.
 */
#include "Engine/Core/Content.h"
#include "Engine/Core/Strings.h"
#include "Engine/Script/Script.h"
#include "Scripts/Base/PlayDataSet.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/Utils/SoundLibrary.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using testing::ElementsAre;

class Actions : public Play {
protected:
    // Two teas make TEA an item that is held, and later counts rest on the number: more than 1 are
    // held, taking 3 is refused and taking 1 leaves 1.
    Actions() { game.continueIn("rehearsal", 0, {.items = {{"tea", 2}}}); }

    /// Starts a script that runs the actions and goes to "done". Its events may be "yes" and "no"; TEA and PEBBLE
    /// stand for an item that is held and one that is not.
    void begin(std::string_view actions, const engine::Ref<engine::Object>& parent) {
        // The text passes through fmt here, so its own braces are doubled, while the inserted
        // actions are copied as they are. A caller doubles braces only in a text that it formats
        // itself.
        beginIn(fmt::format(R"("start": {{"do": [{}], "then": "done"}})", actions), parent);
    }
    /// The same with states of its own, the first of which it starts in.
    void beginIn(std::string_view states, const engine::Ref<engine::Object>& parent) {
        // The ids go in before the text is parsed, so they stand in the JSON as bare numbers. The
        // replacement hits the words anywhere, so no other string in the states may contain them.
        std::string list = engine::replaceAll(states, "TEA", std::to_string(Game::itemID("tea")));
        list = engine::replaceAll(list, "PEBBLE", std::to_string(Game::itemID("ember")));
        // Each call reuses the template's name and instantiates it at once, so a test can begin
        // several different scripts in a row. The three null states do nothing, which keeps the
        // script where an event has led it until it is looked at.
        engine::content().addDocument("template", "script",
                                      engine::Json::parse(fmt::format(
                                          R"({{"Script": {{"variables": {{"n": 0, "word": ""}}, "states":
                {{{}, "done": null, "yes": null, "no": null}}}}}})",
                                          list)));
        // Replaces only the reference: an earlier script lives on under its parent. A test that
        // still needs the earlier one must copy the reference before it begins the next.
        script = engine::instantiate(engine::Template("script"), parent)->get<engine::Script>();
        // Two frames are enough for actions that need no waiting, so tests read variables and
        // window text straight after begin().
        game.run(2);
    }
    void begin(std::string_view actions) { begin(actions, game.find("Barrel")); }
    std::string outcome() {
        // Waits for any state but "start", so it suits only a script that is expected to move.
        // Where a stall is expected, tests read stateName() directly.
        game.waitUntil("the script moves on", [&] { return script->stateName() != "start"; });
        return std::string(script->stateName());
    }
    int n() const { return script->variables().get<int>("n"); }

    // The script begun last, the only one that outcome() and n() look at.
    engine::Ref<engine::Script> script;
};

TEST_F(Actions, ChecksSendTheEventThatFits) {
    game.play().stamp = 30;
    game.play().setPickupedID("taken");
    const std::string answers = R"("thanEvent": "yes", "elseEvent": "no")";
    // Each row holds an action, its fields and the state it must lead to. A list of ids must be
    // held completely unless the type is "Any", so the missing PEBBLE turns the first check to
    // "no" and the second still gives "yes". An item check without ids sends neither event, and
    // the script runs on to "done". Thirty stamps satisfy a request for 30 but not for 31, and of
    // the two pairs with the top value 7 the earlier one wins.
    for (const auto& [action, fields, expected] : std::vector<std::array<std::string, 3>>{
             {"Play_Item_Count", R"("itemID": TEA, "count": 1, "greaterThan": "yes", "equal": "no")", "yes"},
             {"Play_Item_Having_Check", R"("itemIDs": [PEBBLE, TEA], )" + answers, "no"},
             {"Play_Item_Having_Check", R"("haveingType": "Any", "itemIDs": [PEBBLE, TEA], )" + answers, "yes"},
             {"Play_Item_Pickuped_Check", R"("pickupIDs": ["taken", "left"], )" + answers, "no"},
             {"Play_Item_Pickuped_Check", R"("haveingType": "Any", "pickupIDs": ["left", "taken"], )" + answers, "yes"},
             {"Play_Item_Pickuped_Check", answers, "done"},
             {"Play_Stamp_Check", R"("requestStamp": 30, "OKEvent": "yes", "NGEvent": "no")", "yes"},
             {"Play_Stamp_Check", R"("requestStamp": 31, "OKEvent": "yes", "NGEvent": "no")", "no"},
             {"IntTop", R"("intVariables": [[3, "no"], [7, "yes"], [7, "no"]])", "yes"},
             {"Play_Load_TimeStamp_Compare", R"("elapsedTime": 0, "greaterThan": "yes", "lessThan": "no")", "yes"},
             {"Play_Load_TimeStamp_Compare", R"("elapsedTime": 1, "greaterThan": "yes", "lessThan": "no")", "no"},
             {"Play_Save_StringVariable", R"("stringVal": "$word", "finishEvent": "yes")", "yes"},
         }) {
        begin(fmt::format(R"({{"Tolvane_{}": {{{}}}}})", action, fields));
        EXPECT_EQ(outcome(), expected) << action << ' ' << fields;
    }
}

TEST_F(Actions, SavedVariablesOutlastTheStageAndWorkVariablesDoNot) {
    // Both saves end up at the key "p|n", the first by the variable's own name and the second by
    // its valueID, but in separate stores. The work store holds 9 and the lasting one 4, so the
    // load with isWork brings 9 into the variable.
    begin(R"({"Set": {"variable": "$n", "to": 4}}, {"Tolvane_Play_Save_IntVariable": {"placeID": "p", "intVal": "$n"}},
             {"Tolvane_Play_Save_IntVariableWithValueID": {"isWork": true, "placeID": "p", "valueID": "n", "intVal": 9}},
             {"Tolvane_Play_Load_IntVariable": {"isWork": true, "placeID": "p", "intVal": "$n"}})");
    EXPECT_EQ(n(), 9);
    // Leaving the stage empties the work store, so the second lookup below falls back to its
    // default of -1 while the first still finds 4.
    game.drive("east");
    EXPECT_EQ(game.play().loadScriptVal("p|n", -1), 4);
    EXPECT_EQ(game.play().loadScriptVal("p|n", -1, true), -1);
}

TEST_F(Actions, ACopyMadeInAStageKeepsItsVariablesAndMessagesUnderTheStagesName) {
    // Neither the save nor the message names a place, so both fall back to the stage: the value is
    // kept at "rehearsal|n" and the text is looked up among that stage's messages.
    begin(R"({"Set": {"variable": "$n", "to": 4}}, {"Tolvane_Play_Save_IntVariable": {"intVal": "$n"}},
             {"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true}},
             {"Tolvane_MessageBox_SetText": {"messageID": "one"}})");
    EXPECT_EQ(game.play().loadScriptVal("rehearsal|n", -1), 4);
    EXPECT_EQ(game.textOf("MessageWindow/Words"), "One");
    MessageTextBox::instance->doClose();
}

TEST_F(Actions, TimeStampsCountWholeSecondsOfPlay) {
    // Play time is in milliseconds, and the stamp drops the fraction: 59,600 is kept as 59.
    game.play().playTime = 59'600;
    begin(R"({"Tolvane_Play_Save_PlayTimeTimeStamp": {"placeID": "p"}})");
    EXPECT_EQ(game.play().loadScriptVal("p|timestamp", -1), 59);
    // At 120,100 the clock reads 120 whole seconds, and 120 - 59 = 61, so 61 counts as elapsed and
    // 62 does not. With fractions kept the difference would be 60.5 and the first case would fail.
    for (const auto& [elapsed, expected] : {std::pair(61, "yes"), {62, "no"}}) {
        // Set anew in each round, because the clock may have moved on while the previous script
        // ran.
        game.play().playTime = 120'100;
        begin(fmt::format(
            R"({{"Tolvane_Play_Load_TimeStamp_Compare": {{"placeID": "p", "elapsedTime": {}, "greaterThan": "yes",
                "lessThan": "no"}}}})",
            elapsed));
        EXPECT_EQ(outcome(), expected) << elapsed;
    }
}

TEST_F(Actions, ReadersTruncateAndAnAchievementIsKeptOnlyWhenChanged) {
    // The value is cut to a whole number before it is subtracted: 12.9 becomes 12 and 40 - 12 =
    // 28. Cutting the difference of 27.1 instead would give 27.
    game.play().gas = {.value = 12.9F, .min = 0, .max = 40};
    begin(R"({"Tolvane_Play_Get_Gas_Free": {"freeValue": "$n"}})");
    EXPECT_EQ(n(), 28);

    begin(R"({"Tolvane_Achievement_Get": {"id": "rehearsed", "intResult": "$n"}})");
    EXPECT_EQ(outcome(), "done");
    EXPECT_EQ(n(), 0);
    // Reading an unknown achievement yields 0 and must not create an entry for it; only the
    // addition below does.
    EXPECT_FALSE(game.play().achievements.contains("rehearsed"));
    begin(R"({"Tolvane_Achievement_Add": {"id": "rehearsed", "add": 3}},
             {"Tolvane_Achievement_Get": {"id": "rehearsed", "intResult": "$n"}})");
    EXPECT_EQ(n(), 3);
}

TEST_F(Actions, AnItemThatTheCatalogueLacksIsLoggedAndChangesNothing) {
    // Three cases in a row: an id that the catalogue lacks, more teas than are held, and a number
    // that is held. The second takes nothing at all instead of emptying the bag, so 2 - 1 leaves
    // one tea, and the script reaches "done" past both refusals.
    begin(
        R"({"Tolvane_Play_Item_Add": {"itemID": 5, "count": 1}}, {"Tolvane_Play_Item_Sub": {"itemID": TEA, "count": 3}},
             {"Tolvane_Play_Item_Sub": {"itemID": TEA, "count": 1}})");
    EXPECT_EQ(outcome(), "done");
    EXPECT_EQ(game.countOf("tea"), 1);
    // The list must match exactly, so this also shows that the refused subtraction logs no error.
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::EndsWith("Add : ItemID is not found in ItemLibrary.")));
}

TEST_F(Actions, AListOfMessagesLoopsOrStaysOnItsLast) {
    // The loop index counts from 0: after "three" a looping list goes back to index 1, which is
    // "two", while the other list repeats its last message.
    for (const auto& [isLoop, expected] :
         {std::pair(true, "One Two Three Two Three "), {false, "One Two Three Three Three "}}) {
        std::string heard;
        for (int visit = 0; visit < 5; ++visit) {
            // The flag is formatted as true or false and also serves as the counter's id, so the
            // two rounds count separately. Each visit is a new script, which means the position in
            // the list has to outlive the script that advanced it.
            begin(fmt::format(
                R"("Tolvane_MessageTextBox_Open", {{"Tolvane_MessageBox_SetTextList": {{"counterValueID": "{0}",
                "messagePlaceID": "rehearsal", "messageIDs": ["one", "two", "three"], "loopTopIndex": 1, "isMessageLoop": {0}}}}})",
                isLoop));
            heard += game.textOf("MessageWindow/Words") + ' ';
            MessageTextBox::instance->doClose();  // Each visit's script would otherwise hold the window.
        }
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Actions, AMessageStoresItsAnswerButOneClosedDuringTheQuestionEndsNothing) {
    // The variable starts at 7, a value that differs from the 1 stored for a yes, so an answer
    // written by mistake would show.
    const std::string_view actions = R"({"Set": {"variable": "$n", "to": 7}},
        {"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true}},
        {"Tolvane_MessageBox_SetText": {"messagePlaceID": "rehearsal", "messageID": "fare", "intResult": "$n",
                                        "finishEvent": "yes"}})";
    for (const bool isAnswered : {true, false}) {
        begin(actions);
        game.tap("MessageWindow/Next");
        game.waitUntilShown("MessageWindow/Yes");
        if (isAnswered) {
            game.tap("MessageWindow/Yes");
            EXPECT_EQ(outcome(), "yes");
            EXPECT_EQ(n(), 1);
            MessageTextBox::instance->doClose();  // Its script ends the talk without closing the window.
        } else {
            MessageTextBox::instance->doClose();
            // Gives a late answer or event a second to arrive before the script is found unmoved.
            game.wait(1);
            EXPECT_EQ(script->stateName(), "start");
            EXPECT_EQ(n(), 7);
        }
    }
}

/// Opens the window, says the message and closes it again.
constexpr std::string_view wholeTalk = R"({{"Tolvane_MessageTextBox_Open": {{"isUseCommonTapButton": true}}}},
    {{"Tolvane_MessageBox_SetText": {{"messagePlaceID": "rehearsal", "messageID": "{}"}}}}, "Tolvane_MessageTextBox_Close")";

TEST_F(Actions, ATalkWhoseObjectGoesInactiveNeitherKeepsNorLaterTakesTheWindow) {
    // Its script starts over when the object comes back, and would never close the window.
    const auto talk = [&](std::string_view messageID, std::string_view parent) {
        // Returns a copy of the reference, since the next talk replaces the one in the fixture.
        begin(fmt::format(wholeTalk, messageID), game.find(parent));
        return script;
    };
    talk("one", "Barrel");
    const auto waiting = talk("two", "Bell");
    // The second talk is still waiting for its turn here. Tapping Next ends the first, which
    // closes the window, and it must stay closed because the waiting talk has lost its claim.
    waiting->object().setActive(false);
    game.tap("MessageWindow/Next");
    game.run(2);
    EXPECT_FALSE(game.isShown("MessageWindow"));

    const auto holding = talk("three", "Barrel");
    EXPECT_EQ(game.textOf("MessageWindow/Words"), "Three");
    // This time the talk that holds the window goes inactive, and the next one must get in
    // straight away, with no tap in between.
    holding->object().setActive(false);
    talk("one", "Bell");
    EXPECT_EQ(game.textOf("MessageWindow/Words"), "One");
    MessageTextBox::instance->doClose();
}

TEST_F(Actions, ATalkHoldsTheWindowOnlyUntilItsStateIsLeftSoAStallSilencesNoOtherTalk) {
    // Each talk leaves the window open and stalls on a shop without a list, in the state of its message or after it.
    const std::string talk = R"("start": {"do": [{"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true}},
        {"Tolvane_MessageBox_SetText": {"messagePlaceID": "rehearsal", "messageID": "one")";
    // Neither string is complete JSON. Each row below closes the message and the state's list in
    // its own way, and this part then closes "start" and adds the state "shop".
    const std::string shop = R"(}, "shop": {"do": ["Tolvane_Shop_Open"]})";
    const auto stay = [](engine::Script&) {};
    // The first two rows move on to "shop" by themselves, so the test has nothing to do for them.
    // The other two stall within "start", still holding the window, until the test leads them out
    // by an event or by switching the object off.
    const std::tuple<std::string_view, std::string, std::function<void(engine::Script&)>> leavings[]{
        {"it goes on", talk + R"(}}], "then": "shop")" + shop, stay},
        {"its own event", talk + R"(, "finishEvent": "shop"}}])" + shop, stay},
        {"an event from elsewhere", talk + R"(}}, "Tolvane_Shop_Open"])" + shop,
         [](engine::Script& left) { left.send("no"); }},
        {"its object goes inactive", talk + R"(}}, "Tolvane_Shop_Open"])" + shop,
         [](engine::Script& left) { left.object().setActive(false); }},
    };
    for (const auto& [how, states, leave] : leavings) {
        beginIn(states, game.find("Barrel"));
        // Kept because the next begin() replaces the fixture's reference, and leave() must act on
        // the first script.
        const auto holding = script;
        begin(fmt::format(wholeTalk, "two"), game.find("Bell"));
        // The second talk has already asked for the window, so this shows that it waits as long as
        // the holder is in the state of its message.
        EXPECT_EQ(game.textOf("MessageWindow/Words"), "One") << how;
        game.tap("MessageWindow/Next");
        leave(*holding);
        game.run(2);
        EXPECT_EQ(game.textOf("MessageWindow/Words"), "Two") << how;
        game.tap("MessageWindow/Next");
        game.run(2);
        // The second talk closes the window itself, so the next row starts with it free.
        EXPECT_FALSE(game.isShown("MessageWindow")) << how;
    }
}

TEST_F(Actions, AnOpenWhoseStateIsLedAwayWhileItWaitsNeitherTakesTheWindowNorSendsItsEvent) {
    begin(fmt::format(wholeTalk, "one"), game.find("Barrel"));
    begin(R"({"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true, "finishEvent": "yes"}})",
          game.find("Bell"));
    // Leads the script out of "start" while its open is still waiting. When the tap frees the
    // window, the open must neither show it nor send "yes", which would move the script from "no".
    script->send("no");
    game.tap("MessageWindow/Next");
    game.run(2);
    EXPECT_FALSE(game.isShown("MessageWindow"));
    EXPECT_EQ(script->stateName(), "no");
}

TEST_F(Actions, AnOpenWhoseWindowIsGoneWhenItsTurnComesSaysSoAndSendsNoEvent) {
    begin(fmt::format(wholeTalk, "one"), game.find("Barrel"));
    begin(R"({"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true, "finishEvent": "yes"}})",
          game.find("Bell"));
    // The window disappears while the second script waits for it. That open can no longer succeed,
    // so its script stays in "start", and the one error logged names the object, the script and
    // the action.
    MessageTextBox::instance->object().destroy();
    game.wait(0.2F);
    EXPECT_EQ(script->stateName(), "start");
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("Bell/script (Tolvane_MessageTextBox_Open)")));
}

TEST_F(Actions, ATalkKeepsTheWindowFromItsOpenThroughItsStatesToItsClose) {
    // Its open waits its turn, so it goes on to its next state only in a later frame than it opened.
    begin(fmt::format(wholeTalk, "one"), game.find("Bell"));
    beginIn(R"("start": {"do": [{"Tolvane_MessageTextBox_Open": {"isUseCommonTapButton": true}}], "then": "talk"},
        "talk": {"do": [{"Tolvane_MessageBox_SetText": {"messagePlaceID": "rehearsal", "messageID": "two"}}],
                 "then": "closing"},
        "closing": {"do": ["Tolvane_MessageTextBox_Close"], "then": "done"})",
            game.find("Barrel"));
    // Queues up behind a talk that has yet to pass through three states. If a change of state
    // released the window, "Three" could come in before "Two" or cut it short.
    begin(fmt::format(wholeTalk, "three"), game.find("Bell"));
    for (const std::string_view words : {"Two", "Three"}) {
        game.tap("MessageWindow/Next");
        game.run(2);
        EXPECT_EQ(game.textOf("MessageWindow/Words"), words);
    }
    game.tap("MessageWindow/Next");
    game.run(2);
    EXPECT_FALSE(game.isShown("MessageWindow"));
}

TEST_F(Actions, AnUpgradeTakesEffectOnceTheBlackoutHasCleared) {
    begin(
        R"({"Tolvane_Play_Set_Tank": {"newReserveTank": 1, "outDurationm": 0.5, "waitDuration": 1, "inDuration": 0.5}})");
    // The blackout takes 0.5 + 1 + 0.5 = 2 seconds. At 1.8 the panels are still covered and the
    // old maximum of 10 holds; at 2.2 the cover is gone and the maximum is 13.
    game.wait(1.8F);
    EXPECT_TRUE(SidePanelCover::getSidePanelCovered());
    EXPECT_EQ(game.play().gas.max, 10);
    game.wait(0.4F);
    EXPECT_FALSE(SidePanelCover::getSidePanelCovered());
    EXPECT_EQ(game.play().gas.max, 13);
}

TEST_F(Actions, TheSecondBlackoutLastsUntilItsOwnerGoes) {
    begin(R"({"Tolvane_BlackoutAndAutoEndByDestroyAction": {"outDurationm": 0.2, "outEvent": "yes"}})");
    EXPECT_EQ(outcome(), "yes");
    // The script has already left the action's state, and two more seconds pass. The blackout must
    // survive both and end only with the script's object.
    game.wait(2);
    EXPECT_TRUE(game.isShown("Blackout"));
    script->object().destroy();
    game.run(3);
    EXPECT_FALSE(game.isShown("Blackout") || SidePanelCover::getSidePanelCovered());
}

TEST_F(Actions, AnImpactDiesAwayEvenlyAndThenSendsItsEvent) {
    begin(R"({"Tolvane_Camera_Vibration_Impact": {"impactDuration": 2.5, "power": 0.5, "finishEvent": "yes"}})");
    // Half of the 2.5 seconds leaves half of the power, 0.25 of 0.5. The tolerance takes up the
    // two frames that begin() has already run.
    game.wait(1.25F);
    EXPECT_NEAR(CameraController::instance->mathShakePower().power, 0.25F, 0.02F);
    EXPECT_EQ(script->stateName(), "start");
    // Brings the total to 2.55 seconds, just past the end of the impact.
    game.wait(1.3F);
    EXPECT_EQ(script->stateName(), "yes");
    EXPECT_EQ(CameraController::instance->mathShakePower().power, 0);
}

TEST_F(Actions, AMusicBoxWithoutItsTuneRestoresEverythingAtOnce) {
    begin(R"({"Tolvane_MusicBoxInStage_Play": {"clipName": "no_such_tune", "sePrefab": "sound_player",
             "finishEvent": "yes"}})");
    // Read without waiting, so the event must have come within the two frames of begin().
    EXPECT_EQ(script->stateName(), "yes");
    EXPECT_FALSE(SoundLibrary::isBGMMuted || SidePanelCover::getSidePanelCovered());
}

TEST_F(Actions, EffectsThatAreCutShortUndoTheirMuteCoverShakeAndRumble) {
    game.press(engine::GamepadButton::North);
    const auto parent = game.find("Bell");
    // The three scripts share one parent, so destroying it cuts all of them off at once. The
    // impact and the discharge are set to last 9 seconds and cannot have ended by themselves.
    begin(R"({"Tolvane_MusicBoxInStage_Play": {"clipName": "box_waltz", "sePrefab": "sound_player"}})", parent);
    begin(R"({"Tolvane_Camera_Vibration_Impact": {"impactDuration": 9}})", parent);
    begin(R"({"Tolvane_Discharge_Ego": {"discharge": 5, "dischargeTime": 9}})", parent);
    const auto inForce = [&] {
        return std::array{SoundLibrary::isBGMMuted, SidePanelCover::getSidePanelCovered(),
                          CameraController::instance->mathShakePower().power > 0, game.rumble() != engine::Rumble()};
    };
    // All four effects must be on first, otherwise finding them off after the destruction would
    // prove nothing.
    EXPECT_THAT(inForce(), testing::Each(true));
    parent->destroy();
    game.run(2);
    EXPECT_THAT(inForce(), testing::Each(false));
}

TEST_F(Actions, ATapEndsEveryWaitThatWasBegunForIt) {
    engine::content().addDocument("template", "counter", engine::Json::parse(R"({"TapReciever": null, "Script": {
        "states": {"waiting": {"do": [{"Tolvane_input_TapWait": {"finishEvent": "tapped"}}], "on": {"tapped": "once"}},
                   "once": {"on": {"tapped": "twice"}}, "twice": {"on": {"tapped": "once"}}}}})"));
    script = engine::instantiate(engine::Template("counter"), game.find("Barrel"))->get<engine::Script>();
    game.run(2);
    // The script is already in "waiting", so this enters the state again and begins a second wait
    // beside the first.
    script->send("waiting");
    game.run(2);
    for (int tap = 0; tap < 2; ++tap) {
        script->get<TapReciever>()->OnPointerUpAsButton();
        game.run(2);
        // The first tap ends both waits, and their two events lead to "once" and on to "twice".
        // The second tap finds no wait left; a leftover one would send the script back to "once".
        EXPECT_EQ(script->stateName(), "twice");
    }
}

TEST_F(Actions, WithoutTheHubSomeStallAndSomeFinish) {
    game.open("jukebox");
    // The addition to the variable shows how far the script got: it becomes 1, so the stamp action
    // finished without the hub. The load after it stalls, which keeps the script in "start" and
    // the 1 in place.
    begin(R"({"Tolvane_Play_Stamp_Add": {"stamp": 1}}, {"Add": {"variable": "$n"}},
             {"Tolvane_Play_Load_IntVariable": {"intVal": "$n"}})",
          {});
    game.wait(1);
    EXPECT_EQ(script->stateName(), "start");
    EXPECT_EQ(n(), 1);
}

}  // namespace
}  // namespace Kelvara::tolvane

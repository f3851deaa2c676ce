/*
 * Runs small state machines written as JSON and checks which state they end in, what they leave in
 * variables and which errors they raise. A scene holds the script on Teller and a Lamp for it to
 * act on, and run() then advances the frames, 60 to the second. Slow is an action made for these
 * tests, whose work outlives the state that began it.
 */
#include "Engine/Script/Script.h"

#include "Engine/Core/Content.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Sends its event and finishes half a second later, whatever has happened since.
class Slow final : public Action {
public:
    static void describe(Fields<Slow>& fields) { ENGINE_FIELDS(fields, finishEvent); }

private:
    // The task is detached, so leaving the state does not cancel it and its event and finish still
    // come half a second later.
    void enter() override { work().forget(); }
    Task<> work() {
        co_await delay(0.5F);
        send(finishEvent);
        finish();
    }
    ScriptEvent finishEvent;
};

// Makes the action known by name, so that the JSON below can say "Slow".
ENGINE_ACTION(Slow);

class ScriptTest : public EngineTest {
protected:
    Ref<Script> start(std::string_view script) {
        // Only the braces of this outer text are doubled for fmt; the script is an argument and
        // keeps its own as they are.
        open(fmt::format(R"([{{"name": "Teller", "Script": {}}}, {{"name": "Lamp"}}])", script));
        return find("Teller")->get<Script>();
    }
};

TEST_F(ScriptTest, ActionsRunInTurnAndAnEventCutsTheRestShort) {
    // Mounted before the scene opens, because names such as $Chapter are looked up while the scene
    // is read.
    content().mount("", Json::parse(R"({"project": {"globals": {"Chapter": 2}}})"));
    // Each round waits 0.1 s and adds 1, so count first exceeds Chapter (2) at 3, about 0.3 s into
    // the 0.5 s that run. In "enough", "over" leaves the state before Show is reached, so the Lamp
    // stays hidden.
    const auto script = start(R"({"variables": {"count": 0}, "states": {
        "counting": {"do": [{"Wait": 0.1}, {"Add": {"variable": "$count"}},
                            {"Compare": {"value": "$count", "with": "$Chapter", "greater": "enough"}},
                            {"Add": {"variable": "$Chapter", "amount": 0}}], "then": "counting"},
        "enough": {"do": [{"Hide": "Lamp"}, {"Set": {"variable": "$Chapter", "to": "$count"}}, {"Send": "over"},
                          {"Show": "Lamp"}], "on": {"over": "end"}},
        "end": null}})");
    EXPECT_EQ(script->variables().get<int>("count"), 0);
    run(30);
    EXPECT_EQ(script->stateName(), "end");
    EXPECT_EQ(globals().get<int>("Chapter"), 3);
    EXPECT_FALSE(find("Lamp")->isActive());
}

TEST_F(ScriptTest, ALateEventIsHonouredButALateFinishCompletesNothing) {
    // Both Slows begin in "first" and end after "second" has begun. The finish of the one under
    // "do" must not count for the Wait of "second", or its "then" would lead back to "first"; the
    // event "late" is still heard there and leads to "third".
    const auto script = start(R"({"states": {
        "first": {"do": ["Slow"], "meanwhile": [{"Slow": {"finishEvent": "late"}}], "on": {"leave": "second"}},
        "second": {"do": [{"Wait": 9}], "then": "first", "on": {"late": "third"}},
        "third": {"do": [{"Wait": 9}], "then": "first"}}})");
    script->send("leave");
    run(2);
    EXPECT_EQ(script->stateName(), "second");
    run(60);
    EXPECT_EQ(script->stateName(), "third");
}

TEST_F(ScriptTest, ALoopWithoutAWaitIsAnErrorAndStopsTheScript) {
    start(R"({"states": {"ping": {"then": "pong"}, "pong": {"then": "ping"}}})");
    run(3);
    // Exactly one error after three frames shows that the script stopped, as a loop still running
    // would report again.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("loop without a wait")));
}

TEST_F(ScriptTest, MistakesAreFoundWhenTheSceneIsRead) {
    for (const auto& [state, error] : {
             std::pair(R"({"then": "idel"})", R"(did you mean "idle"?)"),
             {R"({"do": ["Wiat"]})", R"(did you mean "Wait"?)"},
             {R"({"do": [{"Add": {"variable": "$cont"}}]})", R"(did you mean "count"?)"},
             {R"({"do": [{"SetText": {"variable": "$count"}}]})", "not of the kind"},
             {R"({"do": [{"Slow": {"finishEvent": "lost"}}]})", "leads nowhere"},
             {R"({"do": ["Compare"]})", "no `value`"},
         }) {
        // The same scene name is used again for each case, and takeErrors() has to hand over
        // exactly one error each time.
        addScene("bad",
                 fmt::format(R"([{{"Script": {{"variables": {{"count": 0}}, "states": {{"idle": {}}}}}}}])", state));
        scenes().load("bad");
        run();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace engine

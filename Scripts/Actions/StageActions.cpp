// The actions that lead to another stage or scene, block input, or wait for the hub.

#include "Engine/Scene/Scenes.h"
#include "Scripts/Actions/GameAction.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Special/SceneController_gameover.h"
#include "Scripts/UI/Overlays/UIInputlBlocker.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::IntVar, engine::ScriptEvent, engine::StringVar;

/// Asks for the swap and finishes without waiting for it.
class Tolvane_Stage_Jump final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_Stage_Jump>& fields) {
        ENGINE_FIELDS(fields, stageName, enterExitIndex);
    }

private:
    void enter() override {
        GameSystem::moveStage(stageName.value(), enterExitIndex.value());
        finish();
    }

    StringVar stageName = "";
    IntVar enterExitIndex = 0;
};

/// Replaces the game scene, and with it the script that asked.
class SceneJump : public engine::Action {
    virtual std::string sceneName() const = 0;

    void enter() final { doEnding().forget(); }
    engine::Task<> doEnding() {
        const engine::SceneRequest load = engine::scenes().load(sceneName());
        co_await engine::waitUntil([&] { return load.isDone(); });
        finish();
    }
};

class Tolvane_Ending final : public SceneJump {
    std::string sceneName() const override { return "ending"; }
};

class Tolvane_Stage_Jump_ending final : public SceneJump {
    std::string sceneName() const override { return "ending"; }
};

class Tolvane_Stage_Jump_credits final : public SceneJump {
    std::string sceneName() const override { return "credits"; }
};

class Tolvane_Set_InputBlocker final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_Set_InputBlocker>& fields) { ENGINE_FIELDS(fields, isBlock); }

private:
    void enter() override {
        UIInputlBlocker::setBlocker(isBlock.value());
        if (UIInputlBlocker::isBlocking()) liftWhenScriptEnds().forget();
        finish();
    }

    /// The blocker outlasts the stage, and a cart on its way out can take the script away before that lifts it.
    engine::Task<> liftWhenScriptEnds() {
        const engine::Defer lift = [] { UIInputlBlocker::setBlocker(false); };
        co_await engine::waitUntil([] { return !UIInputlBlocker::isBlocking(); });
    }

    BoolVar isBlock = false;
};

/// Chooses the text of the next game over that no gauge causes.
class Tolvane_GameOver_Set_Info final : public ImmediateAction<GameSystem, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_GameOver_Set_Info>& fields) {
        ENGINE_FIELDS(fields, messagePlaceID, messageID);
    }

private:
    void run() override { SceneController_gameover::setMessage(messagePlaceID.value(), messageID.value()); }

    engine::StringVar messagePlaceID, messageID;
};

/// Sends `finishEvent` when there is a hub.
class Tolvane_GameSystem_Check final : public CheckAction {
public:
    static void describe(engine::Fields<Tolvane_GameSystem_Check>& fields) {
        ENGINE_FIELDS(fields, finishEvent, everyFrame);
    }

private:
    void check() override {
        if (GameSystem::instance) send(finishEvent);
    }

    ScriptEvent finishEvent;
};

ENGINE_ACTION(Tolvane_Stage_Jump);
ENGINE_ACTION(Tolvane_Ending);
ENGINE_ACTION(Tolvane_Stage_Jump_ending);
ENGINE_ACTION(Tolvane_Stage_Jump_credits);
ENGINE_ACTION(Tolvane_Set_InputBlocker);
ENGINE_ACTION(Tolvane_GameOver_Set_Info);
ENGINE_ACTION(Tolvane_GameSystem_Check);

}  // namespace
}  // namespace Kelvara::tolvane

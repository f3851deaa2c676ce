// The actions on how far the player has come: the chapter, the vehicle's upgrades and the achievements.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Overlays/UIBlackout.h"
#include "Scripts/UI/Overlays/UIChapterDisp.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::FloatVar, engine::IntVar, engine::StringVar;
using GlobalAction = ImmediateAction<GameSystem, WhenAbsent::stall>;

/// Changes the chapter and shows its card.
class Tolvane_ChapterChange final : public GlobalAction {
public:
    static void describe(engine::Fields<Tolvane_ChapterChange>& fields) { ENGINE_FIELDS(fields, chapter); }

private:
    void run() override {
        // Set before the card is asked for: `doDisp` takes no argument, so the new chapter can
        // reach it only by way of shared state.
        Globals::chapter.set(chapter.value());
        // Nothing is awaited, so the action finishes without waiting for the card to go.
        UIChapterDisp::doDisp();
    }

    IntVar chapter;
};

/// Changes the chapter without showing its card.
class Tolvane_Play_Set_ChapterVariable final : public GlobalAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Set_ChapterVariable>& fields) { ENGINE_FIELDS(fields, intVal); }

private:
    void run() override { Globals::chapter.set(intVal.value()); }

    IntVar intVal;
};

// Copies the chapter once, on entry; a later change does not reach `intVal` until the action is
// entered again.
class Tolvane_Play_Get_ChapterVariable final : public GlobalAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_ChapterVariable>& fields) { ENGINE_FIELDS(fields, intVal); }

private:
    void run() override { intVal.set(Globals::chapter.get()); }

    IntVar intVal;
};

class Tolvane_Play_Get_UpgradeStage final : public GlobalAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_UpgradeStage>& fields) {
        ENGINE_FIELDS(fields, upgradeStageValue);
    }

private:
    // The upgrade stage is the global `body`, the one that `Tolvane_Play_Set_Stage` writes. The
    // bogie and the reserve tank have globals of their own and do not show here.
    void run() override { upgradeStageValue.set(Globals::body.get()); }

    IntVar upgradeStageValue;
};

/// Sets one of the vehicle's levels, after a blackout if `isCover`.
class Upgrade : public TaskAction<GameSystem> {
public:
    // The three subclasses pull these fields in through `inherit`, so a field added to this list
    // appears in all of them.
    static void describe(engine::Fields<Upgrade>& fields) {
        ENGINE_FIELDS(fields, isCover, outDurationm, waitDuration, inDuration, seClip, isWaitingSE, finishEvent);
    }

private:
    /// Gives the global its new value, and lets what follows it know.
    virtual void apply() = 0;

    engine::Task<> run() final { return setStage(); }
    engine::Task<> setStage() {
        // Without cover nothing is awaited and the level changes straight away.
        if (isCover.value())
            co_await UIBlackout::instance->doOut(outDurationm.value(), waitDuration.value(), inDuration.value(), seClip,
                                                 isWaitingSE.value());
        // Comes after the whole blackout call, so if that fails or is cancelled the level stays as
        // it was, and no `finishEvent` is sent. Otherwise the event follows this call, and the
        // state it leads to sees the new level.
        apply();
    }

    // With `isCover` off, the other fields declared here go unused.
    BoolVar isCover = true, isWaitingSE;
    FloatVar outDurationm, waitDuration, inDuration;
    engine::Clip seClip;
};

class Tolvane_Play_Set_Bogie final : public Upgrade {
public:
    static void describe(engine::Fields<Tolvane_Play_Set_Bogie>& fields) {
        ENGINE_FIELDS(fields, newBogie);
        // Without this the action would offer only `newBogie`, and neither the blackout fields nor
        // `finishEvent`.
        fields.inherit<Upgrade>();
    }

private:
    void apply() override {
        // Written before the screen is told, since `onUpdateBogie` is not passed the new level.
        Globals::bogie.set(newBogie.value());
        // The base class has checked only for a `GameSystem`, so the achievement screen may be
        // absent; the level is set all the same.
        if (UIAchievement::instance) UIAchievement::instance->onUpdateBogie();
    }

    IntVar newBogie;
};

class Tolvane_Play_Set_Stage final : public Upgrade {
public:
    static void describe(engine::Fields<Tolvane_Play_Set_Stage>& fields) {
        ENGINE_FIELDS(fields, newStage);
        fields.inherit<Upgrade>();
    }

private:
    void apply() override {
        // The global goes first: `updateUpgradeStage` takes no argument, so the play data can
        // follow the new stage only once it is stored.
        Globals::body.set(newStage.value());
        currentPlay().updateUpgradeStage();
    }

    IntVar newStage;
};

class Tolvane_Play_Set_Tank final : public Upgrade {
public:
    static void describe(engine::Fields<Tolvane_Play_Set_Tank>& fields) {
        ENGINE_FIELDS(fields, newReserveTank);
        fields.inherit<Upgrade>();
    }

private:
    void apply() override {
        // The same order as for the stage: `updateTankUpgrade` is not given the level either.
        Globals::reserveTank.set(newReserveTank.value());
        currentPlay().updateTankUpgrade();
    }

    IntVar newReserveTank;
};

using AchievementAction = ImmediateAction<GameSystem, WhenAbsent::finish>;

// Passes on an amount to add, where `Tolvane_Achievement_Set` passes the value itself. Neither
// checks the `id` or the number here.
class Tolvane_Achievement_Add final : public AchievementAction {
public:
    static void describe(engine::Fields<Tolvane_Achievement_Add>& fields) { ENGINE_FIELDS(fields, id, add); }

private:
    void run() override { currentPlay().addAchievementParam(id.value(), add.value()); }

    StringVar id;
    IntVar add;
};

// Finishes even without a `GameSystem`, leaving `intResult` as it was, whereas the chapter and
// stage getters above would wait.
class Tolvane_Achievement_Get final : public AchievementAction {
public:
    static void describe(engine::Fields<Tolvane_Achievement_Get>& fields) { ENGINE_FIELDS(fields, id, intResult); }

private:
    // Only the number is stored; the rest of what `getAchievement` returns is dropped.
    void run() override { intResult.set(currentPlay().getAchievement(id.value()).value); }

    StringVar id;
    IntVar intResult;
};

class Tolvane_Achievement_Set final : public AchievementAction {
public:
    static void describe(engine::Fields<Tolvane_Achievement_Set>& fields) { ENGINE_FIELDS(fields, id, param); }

private:
    void run() override { currentPlay().setAchievementValue(id.value(), param.value()); }

    StringVar id;
    IntVar param;
};

ENGINE_ACTION(Tolvane_ChapterChange);
ENGINE_ACTION(Tolvane_Play_Set_ChapterVariable);
ENGINE_ACTION(Tolvane_Play_Get_ChapterVariable);
ENGINE_ACTION(Tolvane_Play_Get_UpgradeStage);
// `Upgrade` itself is not registered: it is abstract, and only these three classes supply `apply`.
ENGINE_ACTION(Tolvane_Play_Set_Bogie);
ENGINE_ACTION(Tolvane_Play_Set_Stage);
ENGINE_ACTION(Tolvane_Play_Set_Tank);
ENGINE_ACTION(Tolvane_Achievement_Add);
ENGINE_ACTION(Tolvane_Achievement_Get);
ENGINE_ACTION(Tolvane_Achievement_Set);

}  // namespace
}  // namespace Kelvara::tolvane

// The actions that open the save slots and the handbook.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/UI/Menus/UISaveSlots.h"

namespace Kelvara::tolvane {
namespace {

/// The result is -1 when the player picks no slot, 0 for an empty one and 1 for a used one.
class Tolvane_SaveSlots_Open final : public TaskAction<UISaveSlots> {
public:
    static void describe(engine::Fields<Tolvane_SaveSlots_Open>& fields) {
        ENGINE_FIELDS(fields, intResult, finishEvent);
    }

private:
    engine::Task<> run() override { return doOpenAsync(); }

    engine::Task<> doOpenAsync() {
        const int result = co_await UISaveSlots::instance->doOpenAsync();
        intResult.set(result);
    }

    engine::IntVar intResult;
};

/// The result, when asked for, is 1 once the save has reached the disk, and 0 while it waits for the disk.
class Tolvane_SaveSlots_Save final : public ImmediateAction<UISaveSlots, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_SaveSlots_Save>& fields) { ENGINE_FIELDS(fields, intResult); }

private:
    void run() override { intResult.set(UISaveSlots::instance->doSaveToSlot() ? 1 : 0); }

    engine::IntVar intResult;
};

class Tolvane_Help_Common_Open final : public ImmediateAction<GameSystem, WhenAbsent::finish> {
    void run() override { UIOption::instance->openManual_Common(); }
};

ENGINE_ACTION(Tolvane_SaveSlots_Open);
ENGINE_ACTION(Tolvane_SaveSlots_Save);
ENGINE_ACTION(Tolvane_Help_Common_Open);

}  // namespace
}  // namespace Kelvara::tolvane

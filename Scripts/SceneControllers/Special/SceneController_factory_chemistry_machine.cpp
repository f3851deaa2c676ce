/*
 * Keeps the machine's parts in step with a saved flag that says whether the puzzle is solved.
 * Enabling it shows the state that the flag calls for; otherwise control goes from the button to
 * the panel, back through doSelected() with the verdict, and for a right answer on through the
 * liquid animation to onAnimationComplete(), which swaps the bottles.
 */
#include "Scripts/SceneControllers/Special/SceneController_factory_chemistry_machine.h"

#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Effects/VibrationForce.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/UI/Items/UIChemistry.h"

namespace Kelvara::tolvane {
namespace {

// Parts may be left unset; those are skipped.
void show(const engine::Ref<engine::Object>& part, bool isShown) {
    if (part) part->setActive(isShown);
}

}  // namespace

ENGINE_COMPONENT(SceneController_factory_chemistry_machine);

void SceneController_factory_chemistry_machine::describe(
    engine::Fields<SceneController_factory_chemistry_machine>& fields) {
    ENGINE_FIELDS(fields, openButton, liquidAnimation, bottleOn, bottleOff, m_onWrongAnswer);
    ENGINE_OPERATIONS(fields, doOpen, onAnimationComplete);
}

void SceneController_factory_chemistry_machine::onEnable() {
    instance = this;
    if (!GameSystem::instance) return;
    const bool isDone = currentPlay().loadScriptVal(PlayerDataSet::chemistryMachineDoneSaveKey, 0) == 1;
    show(openButton, !isDone);
    show(bottleOff, !isDone);
    // A solved machine shows its full bottle only while there is still something in it to pick up,
    // so a bottle already taken doesn't come back.
    show(bottleOn, isDone && isBottleWaiting());
    show(liquidAnimation, false);
}

bool SceneController_factory_chemistry_machine::isBottleWaiting() const {
    // Finds the picker by its target: the bottle's object must be the very one that carries the
    // picker's tap receiver.
    return std::ranges::any_of(object().getInParents<Stage>()->itemPickers, [this](const ItemPickerDataSet& picker) {
        return picker.targetTapReciever && bottleOn == &picker.targetTapReciever->object() && picker.hasUnrecordedID();
    });
}

void SceneController_factory_chemistry_machine::doOpen() {
    if (UIChemistry::instance) UIChemistry::instance->doOpen();
}

void SceneController_factory_chemistry_machine::doSelected(bool isDone) {
    if (!isDone) {
        get<VibrationForce>()->onImpact();
        m_onWrongAnswer.raise();
        return;
    }
    show(openButton, false);
    UIChemistry::instance->removeAnswerItemsByDone();
    // Saved before the animation starts, so a player who leaves while it runs finds the machine
    // solved, with the full bottle out.
    currentPlay().saveScriptVal(PlayerDataSet::chemistryMachineDoneSaveKey, 1);
    show(liquidAnimation, true);
}

void SceneController_factory_chemistry_machine::onAnimationComplete() {
    // The empty bottle has stayed in view under the animation until now.
    show(bottleOff, false);
    show(liquidAnimation, false);
    show(bottleOn, true);
}

}  // namespace Kelvara::tolvane

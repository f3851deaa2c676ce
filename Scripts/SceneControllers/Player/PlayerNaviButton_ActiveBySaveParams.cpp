/*
 * Compares integer variables with wanted values when the object is enabled, and hides the object
 * if neither list of conditions succeeds. For each condition, variableOf picks the store and looks
 * the variable up, and passes does the comparison.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviButton_ActiveBySaveParams.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"

namespace Kelvara::tolvane {
namespace {

using Condition = PlayerNaviButton_ActiveBySaveParams::SaveParamDataSet;
using Method = PlayerNaviButton_ActiveBySaveParams::CheckMethodType;

/// Null for a variable that was never written.
const int* variableOf(const Condition& condition, bool isOfHub) {
    // The hub comes first whatever isWork says. A stage variable with no stage loaded counts as
    // never written.
    if (isOfHub) return GameSystem::instance->scriptSystemWorkIntVariables.find(condition.id);
    if (!condition.isWork) return currentPlay().playMakerIntVariables.find(condition.id);
    return Stage::instance ? Stage::instance->scriptWorkIntVariables.find(condition.id) : nullptr;
}

bool passes(const Condition& condition, const int* value, bool isEqualEnough) {
    // checkMethod plays no part here. With the defaults, -1 against 0, an unwritten variable
    // fails.
    if (!value) return condition.initParam == condition.param;
    // With param 3 and value 3, Equal passes and NotEqual fails, while LessThan and MoreThan pass
    // only for `ids_or`.
    if (*value == condition.param)
        return condition.checkMethod == Method::Equal || (isEqualEnough && condition.checkMethod != Method::NotEqual);
    // The values differ from here on: 2 against 3 gives LessThan, so LessThan and NotEqual pass.
    const Method side = *value < condition.param ? Method::LessThan : Method::MoreThan;
    return condition.checkMethod == side || condition.checkMethod == Method::NotEqual;
}

}  // namespace

ENGINE_COMPONENT(PlayerNaviButton_ActiveBySaveParams);

void PlayerNaviButton_ActiveBySaveParams::describe(engine::Fields<PlayerNaviButton_ActiveBySaveParams>& fields) {
    ENGINE_FIELDS(fields, ids, ids_or);
}

void PlayerNaviButton_ActiveBySaveParams::onEnable() {
    if ((ids || ids_or) && !checkAndParams() && !checkOrParams()) object().setActive(false);
}

bool PlayerNaviButton_ActiveBySaveParams::checkAndParams() const {
    // Without a hub there is nothing to compare, and this answer leaves the object showing.
    if (!GameSystem::instance) return true;
    // An empty list is refused, because all_of would accept it and make `ids_or` pointless.
    return ids && !ids->empty() && std::ranges::all_of(*ids, [](const Condition& condition) {
               return passes(condition, variableOf(condition, condition.isShip && condition.isWork), false);
           });
}

bool PlayerNaviButton_ActiveBySaveParams::checkOrParams() const {
    return GameSystem::instance && ids_or && std::ranges::any_of(*ids_or, [](const Condition& condition) {
               return passes(condition, variableOf(condition, condition.isShip), true);
           });
}

}  // namespace Kelvara::tolvane

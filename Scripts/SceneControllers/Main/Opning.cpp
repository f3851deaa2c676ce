/*
 * Turns the scene's doNextScene operation into a single request for the next scene; isNexting
 * stays set, so repeated calls do nothing.
 */
#include "Scripts/SceneControllers/Main/Opning.h"

#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Opning);

void Opning::describe(engine::Fields<Opning>& fields) { ENGINE_OPERATIONS(fields, doNextScene); }

void Opning::doLoadStart() {
    if (!std::exchange(isNexting, true)) SceneChain::leaveForNext();
}

}  // namespace Kelvara::tolvane

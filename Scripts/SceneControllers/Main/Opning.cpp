#include "Scripts/SceneControllers/Main/Opning.h"

#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

void Opning::describe(engine::Fields<Opning>& fields) { ENGINE_OPERATIONS(fields, doNextScene); }
ENGINE_COMPONENT(Opning);

void Opning::doLoadStart() {
    if (!std::exchange(isNexting, true)) SceneChain::leaveForNext();
}

}  // namespace Kelvara::tolvane

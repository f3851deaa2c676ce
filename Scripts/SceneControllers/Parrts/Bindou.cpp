/*
 * Forwards taps to the trap screen while enabled, and at each update shows or hides trapInWater
 * according to whether the hub's play data holds this bindouID.
 */
#include "Scripts/SceneControllers/Parrts/Bindou.h"

#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/UIBindou.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Bindou);

void Bindou::describe(engine::Fields<Bindou>& fields) { ENGINE_FIELDS(fields, bindouData, trapInWater); }

// Paired with the clear in onDisable; without that, enabling again would make one tap call onTap
// twice.
void Bindou::onEnable() { get<TapReciever>()->m_onPointerUpAsMe.listen(this, &Bindou::onTap); }

void Bindou::onUpdate() {
    if (trapInWater && GameSystem::instance)
        trapInWater->setActive(GameSystem::instance->playData.bindous.contains(bindouData.bindouID));
}

void Bindou::onDisable() { get<TapReciever>()->m_onPointerUpAsMe.clear(); }

void Bindou::onTap() {
    if (UIBindou::instance) UIBindou::instance->onBindouTap({&bindouData, life()});
}

}  // namespace Kelvara::tolvane

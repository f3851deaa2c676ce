/*
 * Starts buffs from the catalogue's templates and keeps one running buff for each type in `buffs`.
 */
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"

namespace Kelvara::tolvane {

void GameSystem::addBuff(const std::string& templateName) {
    const engine::Template source = ItemLibrary::instance->buffPrefabList.getDic().valueOr(templateName, {});
    if (!source) return;
    // The type is read from the template, before a copy exists. A type that is new to the map gets
    // an empty slot, which the reference fills below.
    engine::Ref<PlayerBuffBase>& active = buffs[engine::inspect(source)->peek<PlayerBuffBase>()->buffType];
    if (active) active->removeBuff().forget();
    active = engine::instantiate(source, &object())->get<PlayerBuffBase>();
}

}  // namespace Kelvara::tolvane

/*
 * Indexes templates by the last part of their names, so "buffs/tea" is found as "tea"; a later
 * namesake replaces an earlier one.
 */
#include "Scripts/Items/PrefabLinker.h"

#include "Engine/Core/Strings.h"

namespace Kelvara::tolvane {

const PrefabLinker::Dictionary& PrefabLinker::getDic() const {
    if (prefabDic) return *prefabDic;
    Dictionary& byName = prefabDic.emplace();
    for (const engine::Template& prefab : prefabs)
        byName[std::string(engine::split(prefab.name(), "/").back())] = prefab;
    return byName;
}

}  // namespace Kelvara::tolvane

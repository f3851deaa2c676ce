#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Template.h"

namespace Kelvara::tolvane {

/// Templates that are looked up by name: `buffPrefabList: {prefabs: [tea, lamp_oil]}`.
class PrefabLinker {
public:
    using Dictionary = engine::OrderedMap<std::string, engine::Template>;

    std::vector<engine::Template> prefabs;

    /// The templates by their names, less any folder. Built when first asked for.
    const Dictionary& getDic() const;

    ENGINE_RECORD(prefabs)

private:
    mutable std::optional<Dictionary> prefabDic;
};

}  // namespace Kelvara::tolvane

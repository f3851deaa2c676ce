#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Hides its object, each time that is shown, unless certain item uses have (or have not) been made.
class PlayerNaviButton_ActiveByUseItems final : public engine::Component {
public:
    struct ItemUseSaveIDDataSet {
        bool isUsed = true;
        std::string saveID;

        ENGINE_RECORD(isUsed, saveID)
    };

    static void describe(engine::Fields<PlayerNaviButton_ActiveByUseItems>& fields);

    std::vector<ItemUseSaveIDDataSet> itemUses;  ///< All must hold.

    bool checkUsed() const;

private:
    void onEnable() override;
};

}  // namespace Kelvara::tolvane

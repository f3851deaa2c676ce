#pragma once

#include "Scripts/Input/ITapReciever.h"
#include "Scripts/Items/BelongingDataSet.h"
#include "Scripts/UI/Base/InStageUIBase.h"
#include "Scripts/UI/Items/UIItemSelector_ItemDataSet.h"

namespace Kelvara::tolvane {

/// A place where an item can be used: a tap opens the item selector.
class PlayerNaviUseItem final : public InStageUIBase, public ITapReciever {
public:
    static void describe(engine::Fields<PlayerNaviUseItem>& fields);

    std::vector<UIItemSelector_ItemDataSet> requestItems;
    std::vector<BelongingDataSet> requiredItems;  ///< Until all of these are held, nothing is offered.

    bool checkRequiredItems() const;
    void OnPointerUpAsButton() override;

private:
    /// Lets the scene show what earlier uses have done.
    void onEnable() override;
};

}  // namespace Kelvara::tolvane

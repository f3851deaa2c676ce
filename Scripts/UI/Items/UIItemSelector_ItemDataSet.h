#pragma once

#include <string>

#include "Engine/Scene/References.h"

namespace Kelvara::tolvane {

/// One item that a use point accepts, and what using it does.
struct UIItemSelector_ItemDataSet {
    int itemID = 0;
    std::string saveID;             ///< Unless empty, the play remembers the use under this id.
    engine::Event<> m_onUse;        ///< The player has chosen this item.
    engine::Event<> m_onUsedStart;  ///< The use point has been enabled in a play that remembers the use.

    engine::Ref<engine::Object> scrollerItem;  ///< Its row, while the selector is open.

    ENGINE_RECORD(itemID, saveID, m_onUse, m_onUsedStart)
};

}  // namespace Kelvara::tolvane

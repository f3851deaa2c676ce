#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A page of the item information viewer, which destroys it once it has closed.
class ItemInfoContentsBase : public engine::Component {
public:
    bool isOpen = true;

    virtual void close() { isOpen = false; }

protected:
    /// The player's way of closing the page.
    void closeByTap();
};

}  // namespace Kelvara::tolvane

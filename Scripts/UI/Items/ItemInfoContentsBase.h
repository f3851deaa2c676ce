#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
}

namespace Kelvara::tolvane {

/// A page of the item information viewer, which destroys it once it has closed.
class ItemInfoContentsBase : public engine::Component {
public:
    static void describe(engine::Fields<ItemInfoContentsBase>& fields);

    engine::Ref<engine::Button> closeButton;  ///< Optional. The gamepad's No button does the same.
    bool isOpen = true;

    virtual void close() { isOpen = false; }
    /// The player's way of closing the page.
    void closeByTap();

protected:
    void onWake() override;

private:
    void onGamePadNo() { closeByTap(); }
};

}  // namespace Kelvara::tolvane

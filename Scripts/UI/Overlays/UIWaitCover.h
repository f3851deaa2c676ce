#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Covers the whole screen while the player has to wait.
class UIWaitCover final : public engine::Component {
public:
    static inline engine::Ref<UIWaitCover> instance;

    bool isOpen = false;

    void open() { setOpen(true); }
    void close() { setOpen(false); }

private:
    void onWake() override { instance = this; }
    void setOpen(bool isNowOpen);
};

}  // namespace Kelvara::tolvane

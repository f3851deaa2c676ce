#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A layer over the whole screen that takes every press while a scene script wants the player to watch.
class UIInputlBlocker final : public engine::Component {
public:
    static inline engine::Ref<UIInputlBlocker> instance;

    /// Does nothing without an instance.
    static void setBlocker(bool isBlock);
    static bool isBlocking();

private:
    void onWake() override { instance = this; }
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Keeps its object level with its grandparent, however the parent between them rises or falls.
class PlayerNaviForceOffset final : public engine::Component {
private:
    void onUpdate() override;
};

}  // namespace Kelvara::tolvane

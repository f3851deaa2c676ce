#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Shows the application's version in the text on its object.
class UITextApplicationVersion final : public engine::Component {
private:
    void onWake() override;
};

}  // namespace Kelvara::tolvane

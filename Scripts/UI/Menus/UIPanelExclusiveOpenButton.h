#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Main/UIPanelNames.h"

namespace Kelvara::tolvane {

/// Makes the button on its object open one of the menu panels.
class UIPanelExclusiveOpenButton final : public engine::Component {
public:
    static void describe(engine::Fields<UIPanelExclusiveOpenButton>& fields);

    bool isOpenToggle = false;  ///< A press while the panel is open closes it.
    UIPanelNames targetPanel = UIPanelNames::None;

    void openPanel();

private:
    void onStart() override { init(); }
    void init();
};

}  // namespace Kelvara::tolvane

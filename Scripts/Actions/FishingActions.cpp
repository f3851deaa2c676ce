// The action that ends the talk of a special fish.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/UIFishing.h"

namespace Kelvara::tolvane {

namespace {

/// Lets the fishing screen go on; with a stage name, it takes the cart there.
class Tolvane_Fishing_SpecialTalk_End final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_Fishing_SpecialTalk_End>& fields) {
        ENGINE_FIELDS(fields, stageName, enterExitIndex);
    }

private:
    void enter() override {
        if (!GameSystem::instance || !UIFishing::instance) return;
        UIFishing::instance->onFinishSpecialTalk(stageName.value(), enterExitIndex.value());
        finish();
    }

    engine::StringVar stageName = "";
    engine::IntVar enterExitIndex = 0;
};

ENGINE_ACTION(Tolvane_Fishing_SpecialTalk_End);

}  // namespace

}  // namespace Kelvara::tolvane

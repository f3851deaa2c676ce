#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// The chemistry machine as it stands in its stage. It opens the machine's panel, and fills a bottle for the right
/// answer. Its object needs a `VibrationForce`.
class SceneController_factory_chemistry_machine final : public engine::Component {
public:
    static void describe(engine::Fields<SceneController_factory_chemistry_machine>& fields);

    static inline engine::Ref<SceneController_factory_chemistry_machine> instance;

    engine::Ref<engine::Object> openButton;
    engine::Ref<engine::Object> liquidAnimation;  ///< Bind its end to `onAnimationComplete`.
    engine::Ref<engine::Object> bottleOn;         ///< The full bottle: the target of one of the stage's pickers.
    engine::Ref<engine::Object> bottleOff;        ///< The empty one.
    engine::Event<> m_onWrongAnswer;

    void doOpen();
    /// The panel's verdict. A right answer costs its items, and is saved.
    void doSelected(bool isDone);
    void onAnimationComplete();

private:
    void onEnable() override;

    bool isBottleWaiting() const;
};

}  // namespace Kelvara::tolvane

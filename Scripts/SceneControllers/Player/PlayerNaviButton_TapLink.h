#pragma once

#include "Scripts/Input/ITapReciever.h"
#include "Scripts/UI/Base/InStageUIBase.h"

namespace Kelvara::tolvane {

class TapReciever;

/// A tap object at a stop that passes its taps on to a receiver elsewhere in the stage.
class PlayerNaviButton_TapLink final : public InStageUIBase, public ITapReciever {
public:
    static void describe(engine::Fields<PlayerNaviButton_TapLink>& fields);

    engine::Ref<TapReciever> linkTarget;

    void OnPointerDown() override { forward(&ITapReciever::OnPointerDown); }
    void OnPointerUpAsButton() override { forward(&ITapReciever::OnPointerUpAsButton); }
    void OnPointerUp() override { forward(&ITapReciever::OnPointerUp); }
    void OnPointerUpOutsideButton() override { forward(&ITapReciever::OnPointerUpOutsideButton); }

private:
    void forward(void (ITapReciever::*call)());
};

}  // namespace Kelvara::tolvane

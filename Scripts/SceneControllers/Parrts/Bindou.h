#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Fishing/BondouDataSet.h"

namespace Kelvara::tolvane {

/// A place in a stage where a fish trap can be set. It passes its taps on to the trap screen. Needs a tap receiver.
class Bindou final : public engine::Component {
public:
    static void describe(engine::Fields<Bindou>& fields);

    BondouDataSet bindouData;
    engine::Ref<engine::Object> trapInWater;  ///< Optional; shown while a trap is set here.

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void onTap();
};

}  // namespace Kelvara::tolvane

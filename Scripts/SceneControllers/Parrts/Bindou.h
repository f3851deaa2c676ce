#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Fishing/BondouDataSet.h"

namespace Kelvara::tolvane {

/// A place in a stage where a fish trap can be set. It passes its taps on to the trap screen. Needs a tap receiver.
class Bindou final : public engine::Component {
public:
    static void describe(engine::Fields<Bindou>& fields);

    BondouDataSet bindouData;

private:
    void onEnable() override;
    void onDisable() override;

    void onTap();
};

}  // namespace Kelvara::tolvane

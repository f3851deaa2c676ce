#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Input/ITapReciever.h"

namespace Kelvara::tolvane {

/// One item lying in a stage, taken with a tap.
class ItemPickup final : public engine::Component, public ITapReciever {
public:
    static void describe(engine::Fields<ItemPickup>& fields);

    bool isOneTime = true;    ///< Once taken it stays gone.
    std::string stageItemID;  ///< Saves remember it by this, so it is unique and never changes.
    int itemID = 0;

    void getItem();

    void OnPointerUpAsButton() override;

private:
    void onEnable() override;
};

}  // namespace Kelvara::tolvane

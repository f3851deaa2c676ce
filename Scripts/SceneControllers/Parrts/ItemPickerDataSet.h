#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Input/TapReciever.h"

namespace Kelvara::tolvane {

// A torn poster gives nothing and has its own message. The other two behave alike.
ENGINE_ENUM_CLASS(ItemPickupTypes, Normal, PosterTorn, PosterFlip)

/// Something that lies in a stage until it is tapped. The stage's root holds these.
struct ItemPickerDataSet {
    static constexpr const char* itemPickupMessagePlaceID = "_Common";
    static constexpr const char* itemPickupMessageID = "ItemGet01";
    static constexpr const char* itemPickupTornMessageID = "ItemGet02";
    static constexpr const char* stampPickupMessageID = "StampGet01";  ///< Stamps go to the counter, not the bag.

    /// Recorded in the play when it is taken. Without one, it counts as taken while its item is held.
    std::string pickupID;
    bool isRepeatable = false;  ///< It is back on every visit.
    engine::Ref<TapReciever> targetTapReciever;
    std::vector<engine::Ref<engine::Object>> otherObjects;  ///< These go with the target.
    ItemPickupTypes pickupType = ItemPickupTypes::Normal;
    int itemID = 0;
    int itemCount = 0;
    engine::Event<> OnPickuped;  ///< Raised when the player has read the message.

    /// Removes what has been taken and lets the rest wait for a tap. The pickers belong to the current stage, and stay
    /// where they are for as long as it lives.
    static void init(std::vector<ItemPickerDataSet>& pickers);

    /// Gives the item, shows it and says what it was.
    void onPickup() const;
    void destroyTargetAndObjects() const;
    /// Whether it has a `pickupID`, and the play does not hold that yet.
    bool hasUnrecordedID() const;

    ENGINE_RECORD(pickupID, isRepeatable, targetTapReciever, otherObjects, pickupType, itemID, itemCount, OnPickuped)

private:
    static engine::Task<> pickupAsync(engine::Ref<engine::Owner> stage, ItemPickerDataSet picker);
    bool isTorn() const { return pickupType == ItemPickupTypes::PosterTorn; }
    bool hasSomethingToGive() const;
    bool isTaken() const;
    void take() const;
};

}  // namespace Kelvara::tolvane

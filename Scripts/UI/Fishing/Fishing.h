#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Content.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A spot in a stage that opens the fishing screen when tapped, or says why it cannot. Needs a tap receiver.
class Fishing final : public engine::Component {
public:
    static void describe(engine::Fields<Fishing>& fields);

    static constexpr int fishingpoleItemID = 121760338;
    static constexpr const char* messageTextPlaceID = "_Fishing";
    static constexpr const char* noPoleMessageTextID = "nopole";
    static constexpr const char* noegoMessageTextID = "noego";
    static constexpr const char* nogasMessageTextID = "nogas";

    std::string fishingPlaceID;       ///< Its marker on the map, if it has one.
    engine::Ref<engine::Object> rod;  ///< Shown while the line is in the water.
    std::vector<engine::TextAsset> fishJsons;

private:
    void onEnable() override;
    void onDisable() override;

    void onTap();
    void recordUse() const;
    static bool checkFishingpole();
    /// The message that says why the player cannot fish now; null when they can.
    static const char* findObstacle();
    engine::Task<> doMessageTextBox(std::string placeID, std::string messageID);
};

}  // namespace Kelvara::tolvane

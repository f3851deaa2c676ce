#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Base/AchievementSaveData.h"
#include "Scripts/Base/BindouSetings.h"
#include "Scripts/Base/FloatParamSet.h"
#include "Scripts/Items/BelongingDataSet.h"

namespace Kelvara::tolvane {

/// One play-through: everything the game keeps about the player's progress. The hub owns the current one.
class PlayDataSet {
public:
    template <class Value>
    using ByName = engine::OrderedMap<std::string, Value>;

    /// A new play, with an id of its own, created now.
    PlayDataSet();

    std::string id;
    std::string saveName;
    int systemLanguage = 0;  ///< Stored, and read by nothing.

    Belongings Items;
    std::vector<std::string> pickupedIDs;  ///< One-time pickups already taken.
    std::vector<int> haveObtainedItemIDs;  ///< Every item ever held, in the order of first holding.
    std::vector<std::string> itemUseIDs;   ///< One-time item uses already done.
    std::vector<int> aquaticIDs;           ///< Items already seen in a trap's catch.

    ByName<BindouSetings> bindous;  ///< The traps that are set, by place.
    std::vector<std::string> bindouUsed;
    std::vector<std::string> fishingUsed;
    std::vector<std::string> posterboradUsed;
    std::vector<std::string> areaUnlocked;

    ByName<int> playMakerIntVariables;
    ByName<std::string> playMakerStringVariables;
    ByName<int> playMakerIntGlobalVariables;  ///< The scripts' globals as they were at the last save.
    ByName<std::string> playMakerStringGlobalVariables;

    ByName<AchievementSaveData> achievements;
    std::vector<std::string> messageMemorys;  ///< The messages read, each as "place|message".

    engine::DateTime lastSlotSave_DT;
    int lastSlotSave_capter = 0;

    int stamp = 0;  ///< The player's money.
    int crabCount = 0;
    int frogCount = 0;
    int press1Disabled = 0;
    int press2Disabled = 0;
    FloatParamSet ego;
    FloatParamSet gas;

    std::int64_t playTime = 0;  ///< Milliseconds.
    std::int64_t moveTime = 0;  ///< Milliseconds spent driving.
    engine::DateTime createTime;
    engine::DateTime updateTime;

    // These three are never stored.
    float fuelEfficiencyBuff = 0;  ///< Percent added by the active buff.
    bool doDie = false;            ///< A death has been ordered, whatever the gauges say.
    bool isDead = false;           ///< The game over has been taken.

    // Clocks

    /// Stamps the play with the present time, and returns it.
    engine::DateTime updateTimeUpdate();
    /// Adds the time since the last call, or since the clock was started or this record was made or read.
    void updatePlayTime();
    /// Counts from now on only: the time that the play waited to be taken up, at the title say, is not played.
    void startPlayClock();
    /// Hours, minutes and seconds without padding: "1:2:5".
    std::string getPlayTimeString() const;
    /// The distance driven, in whole units with thousands grouped: "8,641".
    std::string getMoveDistance() const;

    // Gauges. Every change shows on the gauge display, when there is one.

    void setGasDiff(float amount);
    void setEgoDiff(float amount);
    /// Uses up one frame of driving, at the base rate plus `costFactor` a second.
    void movingGasConsumption(float costFactor);
    void movingEgoConsumption(float costFactor);
    /// In percent: 100, plus the bogie's bonus and the buff's.
    float mathFuelEfficiency() const;
    float mathGasPercent() const;
    /// Sets the ego maximum from the global "Stage". A level outside the table counts as level 0.
    void updateUpgradeStage();
    /// Sets the gas maximum from the global "ReserveTank", likewise.
    void updateTankUpgrade();
    static constexpr int statusEmpty = -1, statusWell = 1, statusWorn = 2, statusStiff = 3;
    /// `statusEmpty` when a gauge is, else one of the others, by ego.
    int getCharacterStatus() const;
    /// Whether a gauge is empty and the revive item is not held.
    bool checkDead() const;

    // Items

    void updateItems(Belongings items);
    /// Throws `PickupedIDAcquiredException` when the pickup was already taken.
    void setPickupedID(const std::string& pickupID);
    void setItemUse(const std::string& useID);
    /// Notes that the item has been held.
    void setObtained(int itemID);

    // Achievements

    /// A copy of the progress, all zero when there is none.
    AchievementSaveData getAchievement(const std::string& achievementID) const;
    /// Stores the progress without telling anyone.
    void setAchievement(const std::string& achievementID, AchievementSaveData record);
    /// These two tell the achievements screen.
    void setAchievementValue(const std::string& achievementID, int value);
    void addAchievementParam(const std::string& achievementID, int amount);

    // Scripting variables. A key that was never saved loads as `initial`.

    /// "place|name", the key of a place's variable.
    static std::string variableKey(std::string_view placeID, std::string_view name);
    /// With `isWork`, the current stage's store is used instead of the play's: it ends with the stage.
    int loadScriptVal(const std::string& key, int initial, bool isWork = false) const;
    void saveScriptVal(const std::string& key, int value, bool isWork = false);
    /// Strings always belong to the play.
    std::string loadScriptVal(const std::string& key, const std::string& initial) const;
    void saveScriptVal(const std::string& key, std::string value, bool isWork = false);
    /// The hub's store, which outlasts stages but is never saved.
    static int loadScriptSystemWorkVal(const std::string& key, int initial);
    static void saveScriptSystemWorkVal(const std::string& key, int value);
    /// Copies the scripts' globals into this play.
    void saveScriptAllGlobalVal();
    /// Copies them back. Those this play lacks return to their start values.
    void loadScriptAllGlobalVal() const;

    ENGINE_RECORD(id, saveName, systemLanguage, Items, pickupedIDs, haveObtainedItemIDs, itemUseIDs, aquaticIDs,
                  bindous, bindouUsed, fishingUsed, posterboradUsed, areaUnlocked, playMakerIntVariables,
                  playMakerStringVariables, playMakerIntGlobalVariables, playMakerStringGlobalVariables, achievements,
                  messageMemorys, lastSlotSave_DT, lastSlotSave_capter, stamp, crabCount, frogCount, press1Disabled,
                  press2Disabled, ego, gas, playTime, moveTime, createTime, updateTime)

private:
    int prevUpdateTick;
};

}  // namespace Kelvara::tolvane

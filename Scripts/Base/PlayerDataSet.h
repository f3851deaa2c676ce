#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Crypto.h"
#include "Scripts/Base/PlayDataSet.h"

namespace Kelvara::tolvane {

/// The save document, one to an installation, and the game's constants.
struct PlayerDataSet {
    std::string commonID = engine::crypto::newGuid();
    std::optional<PlayDataSet> currentPlayData;  ///< The play that "continue" takes up.
    std::vector<PlayDataSet> playDatas;          ///< The save slots, without gaps.
    bool isIntroPlay = false;                    ///< The intro has been seen.
    bool isEnableCloudSync = false;
    std::string cloudID;                 ///< Empty when there is no backup.
    engine::DateTime cloudLastUpdateDT;  ///< Of the last save meant for the cloud; the later copy is the newer.
    std::string removedCloudID;
    engine::DateTime removedCloudTime;
    std::string lastSaveAppVer;

    bool isCloudBackupOn() const { return isEnableCloudSync && !cloudID.empty(); }
    /// Has a play to continue or a saved one.
    bool holdsAPlay() const { return currentPlayData || !playDatas.empty(); }
    /// Put in the place of `other`, this document would lose a play: it holds none, and `other` does.
    bool wouldLosePlayOf(const PlayerDataSet& other) const { return !holdsAPlay() && other.holdsAPlay(); }

    static constexpr int egoInit = 24;
    static constexpr int egoMaxInit = 100;
    static constexpr int egoMax = 200;
    static constexpr int gasInit = 10;
    static constexpr int gasMaxInit = 10;
    static constexpr int gasMax = 20;
    static constexpr std::array egoSize{egoMaxInit, 110, 120, 130, 150, egoMax};  ///< By the global "Stage".
    static constexpr std::array gasTankSize{gasMaxInit, 13, 15, 17, gasMax};      ///< By "ReserveTank".
    static constexpr std::array bogieEfficiency{0, 15, 25, 35, 50};               ///< Percent, by "Bogie".

    static constexpr float gasMovingCostPerSecBase = 0.04F;
    static constexpr float egoMovingCost = 0.2F;  ///< For each second of driving.
    static constexpr float gasMovingCostAddBase = 1;
    static constexpr float egoMovingCostAddBase = 1;
    static constexpr float moveDistAmp = 0.07F;  ///< The distance of a second of driving.

    static constexpr int egoWoadLost = 30;  ///< Below this much ego the driver is worn.
    static constexpr int egoStiff = 10;     ///< Below this much, stiff.
    static constexpr int egoAlertPercent = 25;
    static constexpr int gasAlertPercent = 15;

    static constexpr int tripDigitCount = 5;
    static constexpr int clockRotationTime = 120;  ///< Seconds for a turn of the town's clocks.
    static constexpr int stampMax = 9'999'999;
    static constexpr int maxSaveSlot = 1;  ///< The slot screens count by the configuration's `ssltSp` instead.

    static constexpr int secretDialNumber = 47503;
    static constexpr const char* secretDialSaveKey = "secret_dial_lock_opened";
    static constexpr const char* chemistryMachineDoneSaveKey = "factory_chemistry_machine_done";
    static constexpr const char* yomeHomeSaveKey = "home|yome";  ///< Where the Yome lives.

    ENGINE_RECORD(commonID, currentPlayData, playDatas, isIntroPlay, isEnableCloudSync, cloudID, cloudLastUpdateDT,
                  removedCloudID, removedCloudTime, lastSaveAppVer)
};

}  // namespace Kelvara::tolvane

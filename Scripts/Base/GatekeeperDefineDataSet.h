#pragma once

#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The values the game does not show in plain form. They are written in `Content/configuration.json`, which the
/// build seals into the program; `GateKeeper::configuration()` is the one copy. Every cipher key is 32 bytes long.
struct GatekeeperDefineDataSet {
    int iOSAppID = 0;              ///< Read by nothing.
    std::string androidID;         ///< Read by nothing.
    std::string playDataKey;       ///< The cipher key of the save document.
    std::string playDataLocalKey;  ///< The name of the save document in the preference store.
    std::string discordPath;       ///< The community link.
    int goEgo = 0;                 ///< The ego left after a game over.
    int goGas = 0;                 ///< The gas left after a game over.
    std::string iljPath;           ///< The cipher key of the item catalogue,
    std::string filPath;           ///< of the fishing tools,
    std::string ffjPath;           ///< of nothing,
    std::string mtjPath;           ///< of the scenario texts,
    std::string acjPath;           ///< of the achievements,
    std::string mmjPath;           ///< of the message memory,
    std::string mijPath;           ///< of the speaker icons,
    std::string fijPath;           ///< of the frog items,
    std::string ftjPath;           ///< of the fish tables,
    std::string btjPath;           ///< of both trap tables,
    std::string sijPath;           ///< of the shop lists,
    std::string iijPath;           ///< and of the starting items.
    int noizeID = 0;               ///< The item id of the noisy music box.
    int noizeDam = 0;              ///< All the ego that its noise takes.
    int reStoneID = 0;             ///< The item that prevents a game over while it is held.
    std::string hupPath;           ///< The help desk's token for sending.
    std::string hdlPath;           ///< The help desk's token for receiving.
    std::string errPath;           ///< Read by nothing.
    int ssltSp = 0;                ///< The number of save slots.
    int ssltStm = 0;               ///< Read by nothing.

    ENGINE_RECORD(iOSAppID, androidID, playDataKey, playDataLocalKey, discordPath, goEgo, goGas, iljPath, filPath,
                  ffjPath, mtjPath, acjPath, mmjPath, mijPath, fijPath, ftjPath, btjPath, sijPath, iijPath, noizeID,
                  noizeDam, reStoneID, hupPath, hdlPath, errPath, ssltSp, ssltStm)
};

}  // namespace Kelvara::tolvane

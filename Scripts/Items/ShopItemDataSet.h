#pragma once

#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// One trade of a shop or barter counter, with the scenario texts that go with it.
struct ShopItemDataSet {
    int fromItemID = 0;    ///< What the player gives.
    int toItemID = 0;      ///< What the player gets.
    int exchangeRate = 0;  ///< How many are given for each one got.
    std::string explanationMessagePlaceID;
    std::string explanationMessageID;
    std::string afterTradingMessagePlaceID;
    std::string afterTradingMessageID;
    std::string afterTradingYomeMessagePlaceID;
    std::string afterTradingYomeMessageID;

    ENGINE_RECORD(fromItemID, toItemID, exchangeRate, explanationMessagePlaceID, explanationMessageID,
                  afterTradingMessagePlaceID, afterTradingMessageID, afterTradingYomeMessagePlaceID,
                  afterTradingYomeMessageID)
};

}  // namespace Kelvara::tolvane

#pragma once

#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A message that the log keeps, and who says it.
struct MessageMemoryDataSet {
    static constexpr const char* characterNameMessagePlaceID = "_CharacterNames";

    std::string characterNameMessageID;  ///< The speaker, and the id of their name in the place above.
    std::string messagePlaceID;
    std::string messageID;

    ENGINE_RECORD(characterNameMessageID, messagePlaceID, messageID)
};

/// The face that the log shows for a speaker.
struct MessageMemoryIconCharacterNameDataSet {
    std::string characterNameMessageID;
    std::string iconName;  ///< A sprite of the item icons; empty for none.

    ENGINE_RECORD(characterNameMessageID, iconName)
};

/// Names a message.
struct MessageMemorySaveDataSet {
    std::string messagePlaceID;
    std::string messageID;

    /// "place|message", as the play stores it.
    std::string key() const { return messagePlaceID + '|' + messageID; }
};

}  // namespace Kelvara::tolvane

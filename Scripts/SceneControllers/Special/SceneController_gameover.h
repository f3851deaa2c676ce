#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Runs the stage "gameover": closes the panels and opens the game-over screen.
class SceneController_gameover final : public engine::Component {
public:
    /// Chooses the scenario text that the screen will show. The choice stands until the next.
    static void setMessage(std::string placeID, std::string textID);

    static std::string messagePlaceID;
    static std::string messageID;

private:
    void onEnable() override;
};

}  // namespace Kelvara::tolvane

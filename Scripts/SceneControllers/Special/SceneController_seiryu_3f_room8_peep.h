#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Scripts/SceneControllers/Parrts/ClockDoorBell.h"

namespace engine {
class TweenAnimation;
}  // namespace engine

namespace Kelvara::tolvane {

/// The room that is watched through the telescope. Once in a turn of the clock its tenant sets his dial, which then
/// shows the built-in combination of the `SecretDial`, until that lock has been opened.
class SceneController_seiryu_3f_room8_peep final : public engine::Component {
public:
    static void describe(engine::Fields<SceneController_seiryu_3f_room8_peep>& fields);

    /// Holds the turn of the clock in which he last did.
    static constexpr const char* lastTripSaveKey = "seiryu_3f_room8_peep_last_play_time_trip";

    std::string exitStageName;
    int exitEnterExitIndex = 0;
    engine::Ref<engine::TweenAnimation> npcAnimation;
    float dialEnableTime = 4;                 ///< Seconds into that animation.
    engine::Ref<engine::Object> dial, clock;  ///< What is tapped to open the two panels.
    engine::Ref<engine::Object> clockPanel;
    engine::Ref<engine::Object> dialPanel;    ///< Its digits are the sprites named "dial…1" to "dial…5".
    std::vector<engine::Sprite> dialSprites;  ///< By digit.
    float orbitTime = 120;
    ClockDoorBell::Opens opens;

    bool isPlayAnimation = false;
    bool isAnimationComplete = false;
    bool isOpenClock = false;
    bool isOpenDial = false;

    void openClockPanel() { showPanel(clockPanel, isOpenClock, true); }
    void closeClockPanel() { showPanel(clockPanel, isOpenClock, false); }
    void openDial();
    void closeDial() { showPanel(dialPanel, isOpenDial, false); }

private:
    void onRead(const engine::Json& values) override;
    void onWake() override;
    void onUpdate() override;

    /// Closes the panels or, if neither is open, leaves the stage.
    void onTelescopeBack();
    static void showPanel(const engine::Ref<engine::Object>& panel, bool& isOpen, bool isShown);
    /// Shows the combination, or else zeros.
    void setDialNumbers(bool isCorrect);

    int mathTimeTrip() const;
    bool checkOpen(float angle) const;
    /// Whether his time has come. It is true only once in a turn.
    bool checkClock();
    void beginEvent();
    engine::Task<> doAnimation();
};

}  // namespace Kelvara::tolvane

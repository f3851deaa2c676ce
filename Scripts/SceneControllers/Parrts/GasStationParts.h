#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Collider;
}

namespace Kelvara::tolvane {

/// The pump. The attendant's message plays its steps, in the order given here, through the "@gs" tags. Animations and
/// tap areas that it lacks are passed over.
class GasStationParts final : public engine::Component {
public:
    static void describe(engine::Fields<GasStationParts>& fields);

    static inline engine::Ref<GasStationParts> instance;

    engine::Ref<engine::Collider> talkCollider;
    engine::Ref<engine::Collider> portCollider;
    engine::Ref<engine::Object> capCloseWithOpenAnimation;  ///< The cap, with the animations "open" and "close".
    engine::Ref<engine::Object> capCloseWithEffect;         ///< Highlights the closed cap.
    engine::Ref<engine::Object> capOpenWithEffect;          ///< Highlights the open port.
    engine::Ref<engine::Object> armAnimation;               ///< The arm, with the animations "go" and "back".
    engine::Clip se;
    engine::Template sePrefab;
    float chargeTime = 3;           ///< Seconds.
    engine::Event<> onFullAlready;  ///< Raised by `tellIfFullAlready`.

    void closedCapEffect();
    engine::Task<> playPpenCap();
    void portEffect();
    /// Fills the tank, or with `isYome` pours in what she can spare, and closes the cap.
    engine::Task<> playArmAnimation(bool isYome);
    /// The next fill is paid for, at the gas price, in the frame that it begins, which is also the frame that fills
    /// the play's tank: a play that is saved or left before then has paid nothing. A tank that has no room by then is
    /// filled for nothing.
    void payOnRefuel() { isPaidOnRefuel = true; }
    /// Raises `onFullAlready` if the last fill to be paid for found no room, and so took nothing. For the attendant to
    /// say so once the words of the fill are over: an event during them would cut them short.
    void tellIfFullAlready();

    static void setCollider2DEnabled(const engine::Ref<engine::Collider>& target, bool isEnabled);

private:
    void onRead(const engine::Json& values) override;
    void onEnable() override { instance = this; }
    void onDisable() override { instance = nullptr; }

    void setTapAreas(bool canTalk, bool canTapPort);
    engine::Task<> refuel(bool isYome);

    bool isPaidOnRefuel = false;
    bool isFullWhenPaid = false;
};

}  // namespace Kelvara::tolvane

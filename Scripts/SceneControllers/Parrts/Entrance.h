#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

class PlayerNaviPoint;
class Waypoints;

/// A way into a stage. It uncovers the stage and drives the cart in from its own position.
class Entrance final : public engine::Component {
public:
    static void describe(engine::Fields<Entrance>& fields);

    engine::Ref<Waypoints> points;
    engine::Ref<PlayerNaviPoint> naviPointForFPMode;  ///< When set there is no drive: this stop is shown instead.
    engine::Template sePrefab;                        ///< Without it the entrance is silent.
    engine::Clip enterSE;
    engine::Clip exitSE;            ///< Sounds when the stage is left again.
    engine::Event<> m_onWillEnter;  ///< Before anything moves.
    engine::Event<> m_onEnter;      ///< Once the cart is on its way in.

    /// Ends when the drive has begun.
    engine::Task<> doEnter();

private:
    void onRead(const engine::Json& values) override;
    void playSounds();
};

}  // namespace Kelvara::tolvane

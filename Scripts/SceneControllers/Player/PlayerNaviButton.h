#pragma once

#include "Engine/Audio/Clip.h"
#include "Scripts/Input/ITapReciever.h"
#include "Scripts/UI/Base/InStageUIWithWaypointBase.h"

namespace Kelvara::tolvane {

class Waypoints;

/// An arrow at a stop. A tap drives the cart along its path, and on into the next stage if it names one.
class PlayerNaviButton final : public InStageUIWithWaypointBase, public ITapReciever {
public:
    static void describe(engine::Fields<PlayerNaviButton>& fields);

    engine::Ref<Waypoints> points;
    engine::Clip exitSE;  ///< Queued for the next change of stage.

    void OnPointerUpAsButton() override;

private:
    void drive();
};

}  // namespace Kelvara::tolvane

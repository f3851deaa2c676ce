#pragma once

#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"

namespace Kelvara::tolvane {

/// Makes gas go further for a while, which the buff gauge counts down.
class PlayerBuff_addFuelEfficiency final : public PlayerBuffBase {
public:
    static void describe(engine::Fields<PlayerBuff_addFuelEfficiency>& fields);

    float addFuelEfficiency = 0;  ///< Percent.

private:
    void addBuff() override;
    void endEffect() override;
};

}  // namespace Kelvara::tolvane

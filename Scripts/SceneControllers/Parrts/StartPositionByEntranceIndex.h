#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Parrts/EntranceIndexDataSet.h"

namespace Kelvara::tolvane {

/// Places its object according to the entrance that was taken. Without a row for that one, the object stays put.
class StartPositionByEntranceIndex final : public engine::Component {
public:
    static void describe(engine::Fields<StartPositionByEntranceIndex>& fields);

    std::vector<StartPositionDataSet> positions;

private:
    void onStart() override;
};

}  // namespace Kelvara::tolvane

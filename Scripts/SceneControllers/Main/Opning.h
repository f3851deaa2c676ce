#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Leads from the opening scene to the game, when the scene says so.
class Opning final : public engine::Component {
public:
    static void describe(engine::Fields<Opning>& fields);

    void doNextScene() { doLoadStart(); }

private:
    void doLoadStart();

    bool isNexting = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Holds the place of a desktop store, which this edition of the game does not have.
class SteamManager final : public engine::Component {
public:
    static constexpr bool Initialized = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// The player's ears. While there are listeners and all of them are off, sounds go on unheard. Where one stands makes
/// no difference, and scenes that never switch their sound off need none.
class AudioListener final : public Component {
private:
    void onWake() override;
};

}  // namespace engine

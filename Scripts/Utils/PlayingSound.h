#pragma once

#include "Engine/Scene/Object.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Guard.h"

namespace Kelvara::tolvane {

/// Plays a sound effect, as `CommonHelper::audioStartPlay` does, and cuts it short when it goes.
class PlayingSound : Guard {
public:
    [[nodiscard]] PlayingSound(const engine::Template& source, const engine::Clip& clip,
                               const engine::Ref<engine::Object>& parent = {});
    ~PlayingSound();

    /// False once the clip has ended, and when there was nothing to play.
    bool isPlaying() const;

private:
    engine::Ref<engine::Object> copy;
};

}  // namespace Kelvara::tolvane

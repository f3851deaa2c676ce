#pragma once

#include "Engine/Audio/Clip.h"
#include "Scripts/UI/Items/ItemInfoContentsBase.h"

namespace Kelvara::tolvane {

/// The information page of a cylinder: the music box, playing it.
class MusicBoxPlayer final : public ItemInfoContentsBase {
public:
    static void describe(engine::Fields<MusicBoxPlayer>& fields);

    static constexpr int musicboxID = 182568633;  ///< The item without which nothing plays.

    engine::Template sePrefab;

    /// Plays the piece in place of the music, until it ends or the page is closed. True when it was heard to its end.
    /// Noise rumbles the gamepad and drains ego: the configured amount in all, for whoever hears it out.
    engine::Task<bool> closeWait(std::string clipName, bool isNoize);

private:
    /// The result is the ego that has been drained.
    engine::Task<float> listen(engine::Clip clip, bool isNoize);
};

}  // namespace Kelvara::tolvane

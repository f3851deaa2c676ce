#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Script;
}

namespace Kelvara::tolvane {

/// An object of a stage that shows only while it plays a piece in place of the music, and then tells a scene script.
class MusicBoxPlayerInStage final : public engine::Component {
public:
    static void describe(engine::Fields<MusicBoxPlayerInStage>& fields);

    engine::Ref<engine::Script> callbackTarget;  ///< Optional.
    std::string callbackEventName;
    engine::Template sePrefab;

    void doPlay(std::string clipName);
    /// Plays the piece and closes. The result is always false.
    engine::Task<bool> closeWait(std::string clipName);
    /// Rewinds the tween animations below it, tells the script and hides itself.
    void close();
};

}  // namespace Kelvara::tolvane

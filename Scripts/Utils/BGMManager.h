#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Utils/ClipTable.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Kelvara::tolvane {

/// A scene's background music. One piece plays at a time, except while one fades into the next. Times are seconds.
class BGMManager final : public engine::Component {
public:
    static void describe(engine::Fields<BGMManager>& fields);

    std::vector<engine::Clip> bgms;      ///< Everything in `Audio/Music` unless set.
    engine::Template bgmPlayerTemplate;  ///< An object with a looping audio source.

    static inline engine::Ref<BGMManager> instance;

    /// Changes to that piece, unless it is playing already. An empty name only stops the music.
    void doPlay(const std::string& clipName, float fadeinTime, float fadeoutTime);

    /// Without a fade it returns the stopped player, which can be used again. One that fades out destroys itself.
    engine::Ref<engine::AudioSource> stopPlay(float fadeoutTime);

    /// Starts a piece on that player, or on a new one. An unknown name is a logged error.
    void startPlay(engine::Ref<engine::AudioSource> audioSource, const std::string& clipName, float fadeinTime);

private:
    void onWake() override;

    ClipTable _bgmLib;
    engine::Ref<engine::AudioSource> _currentPlayer;
};

}  // namespace Kelvara::tolvane

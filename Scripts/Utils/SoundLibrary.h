#pragma once

#include <array>

#include "Engine/Scene/Component.h"
#include "Scripts/Utils/ClipTable.h"

namespace Kelvara::tolvane {

/// A scene's sound effects and music-box tunes, by name.
class SoundLibrary final : public engine::Component {
public:
    static void describe(engine::Fields<SoundLibrary>& fields);

    static constexpr const char* btn_click = "071_click";
    static constexpr const char* btn_ok = "072_OK";
    static constexpr const char* btn_cancel = "073_NO";
    static constexpr const char* payment = "075_payment";
    static constexpr const char* typewriter = "typewriter2";
    /// The content build sees that these exist.
    static constexpr std::array namedInCode{btn_click, btn_ok, btn_cancel, payment, typewriter};

    engine::Template sePrefab;                ///< An object with an audio source, made for each effect.
    std::vector<engine::Clip> clips;          ///< Everything in `Audio/Effects` unless set. Emptied on waking.
    std::vector<engine::Clip> musicBoxClips;  ///< Everything in `Audio/MusicBox` unless set. Likewise.

    static inline engine::Ref<SoundLibrary> instance;
    static bool isBGMMuted;

    /// Plays an effect once. Does nothing when there is no library or no such clip.
    static void doPlay(std::string_view clipName);

    /// Unset when there is no library or no such clip.
    static engine::Clip getMusicBoxClip(std::string_view clipName);

    /// Silences the music, or gives it back the player's volume. To silence it for a while, hold a `MusicMute`.
    static void setMuteBGM(bool isMute);

private:
    void onWake() override;

    ClipTable _clips;
    ClipTable _musicBoxClips;
};

}  // namespace Kelvara::tolvane

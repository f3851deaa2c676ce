#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Audio/Playback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tweenable.h"

namespace engine {

/// Plays one clip at a time. The clip takes its time on the game's clock, with or without a sound device, and stops
/// when the source is disabled or destroyed. `tweenFade` fades the volume.
class AudioSource final : public Component, public Fadeable {
public:
    static void describe(Fields<AudioSource>& fields);

    ~AudioSource() override { stop(); }

    Clip clip;  ///< Like `group`, it is read by `play`.
    MixerGroup group = MixerGroup::SE;
    float volume = 1;  ///< 0 to 1.
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;

    /// Starts the clip from its beginning. Without a clip, or while the source is switched off, it only stops.
    void play();
    void stop();
    /// True from `play` on, in the same frame, until the clip has ended or is stopped.
    bool isPlaying() const { return playback && playback->isPlaying(); }
    /// Seconds into the clip; 0 when it is not playing.
    float time() const { return isPlaying() ? static_cast<float>(playback->time) : 0; }

    float alpha() const override { return volume; }
    void setAlpha(float alpha) override { volume = alpha; }

private:
    void onEnable() override;
    void onLateUpdate() override { passOnSettings(); }
    void onDisable() override { stop(); }
    void passOnSettings();

    std::shared_ptr<Playback> playback;
};

}  // namespace engine

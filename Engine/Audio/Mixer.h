#pragma once

#include "Engine/Audio/Playback.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Engine/Platform/SoundDevice.h"

namespace engine {

class AudioListener;
class Voice;

/// Moves every sound on by the game's clock, and plays it at its group's level when there is a device to play it on.
class Mixer final : public Service {
public:
    /// This level and all below it are silence.
    static constexpr float silentDecibels = -80;

    /// The program provides one with speakers; one that is made on first use is silent.
    explicit Mixer(SoundDevice::Output output = SoundDevice::Output::none);
    ~Mixer() override;

    /// A parameter is named as its `MixerGroup` and starts at 0 dB. Both throw for any other name.
    void setDecibels(std::string_view parameter, float level);
    float decibels(std::string_view parameter) const;

    /// The names of the clips and movies that can be heard now, oldest first.
    std::vector<std::string> audible() const;
    /// The names of the last thousand that were started, oldest first, whether or not they could be heard.
    const std::vector<std::string>& played() const { return history; }
    void forgetPlayed() { history.clear(); }
    /// On a loopback device, the samples of the last frame: left and right in turn.
    const std::vector<float>& lastMix() const { return mix; }

    // For sources, video players and listeners.
    std::shared_ptr<Playback> start(Playback playback);
    void addListener(Ref<AudioListener> listener);

    void onPhase(Phase phase) override;
    void onPause(bool isPaused) override;

private:
    struct Channel {
        std::shared_ptr<Playback> playback;
        std::unique_ptr<Voice> voice;
        bool isUnreadable = false;
    };

    bool isListening() const;
    float gainOf(const Playback& playback) const;
    void feed(Channel& channel);

    SoundDevice device;
    std::vector<Channel> channels;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<float> levels;  ///< By group.
    std::vector<std::string> history;
    std::vector<float> mix;
};

inline Mixer& mixer() { return service<Mixer>(); }

}  // namespace engine

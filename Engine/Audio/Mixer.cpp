/*
 * Keeps a channel for each started playback. In each output phase it drops finished channels,
 * feeds the others to the device, moves their time on and renders the mix. Time advances whether
 * or not a device is open or the file can be read, so game logic that waits for a sound works
 * without one. Whoever started a playback shares it and can change or stop it between frames.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Platform/Voice.h"

namespace engine {
namespace {

constexpr std::size_t historyLength = 1000;

// Used as an index into `levels`, which has one entry per group name, so the enum's values must
// run from 0 without gaps.
std::size_t indexOf(MixerGroup group) { return static_cast<std::size_t>(group); }

std::size_t indexOf(std::string_view parameter) {
    if (const auto group = enumNamed<MixerGroup>(parameter)) return indexOf(*group);
    throw std::invalid_argument(fmt::format("the mixer has no parameter \"{}\"", parameter));
}

// Every 20 dB is a factor of ten: 0 gives 1 and -20 gives 0.1. At -80 the result is exactly 0
// instead of 0.0001, which lets `audible` test for silence.
float toGain(float decibels) { return decibels > Mixer::silentDecibels ? std::pow(10.0F, decibels / 20) : 0; }

void advance(Playback& playback) {
    if (!playback.isPlaying()) return;
    playback.time += Time::delta();
    if (playback.time < playback.seconds) return;
    // The remainder keeps a loop in time: 2.1 seconds into a 2 second clip becomes 0.1. A clip of
    // length 0 has to end instead, as `fmod` by 0 gives no number.
    if (playback.isLooping && playback.seconds > 0)
        playback.time = std::fmod(playback.time, playback.seconds);
    else
        playback.state = Playback::State::ended;
}

}  // namespace

Mixer::Mixer(SoundDevice::Output output) : device(output), levels(enumNames(MixerGroup{}).size()) {}

// Defined here because destroying the channels needs the complete `Voice`, which the header only
// declares.
Mixer::~Mixer() = default;

void Mixer::setDecibels(std::string_view parameter, float level) { levels[indexOf(parameter)] = level; }

float Mixer::decibels(std::string_view parameter) const { return levels[indexOf(parameter)]; }

std::vector<std::string> Mixer::audible() const {
    std::vector<std::string> names;
    for (const Channel& channel : channels)
        if (channel.playback->isPlaying() && gainOf(*channel.playback) > 0) names.push_back(channel.playback->name);
    return names;
}

std::shared_ptr<Playback> Mixer::start(Playback playback) {
    if (history.size() == historyLength) history.erase(history.begin());
    history.push_back(playback.name);
    channels.push_back({.playback = std::make_shared<Playback>(std::move(playback))});
    return channels.back().playback;
}

void Mixer::addListener(Ref<AudioListener> listener) { listeners.push_back(std::move(listener)); }

void Mixer::onPhase(Phase phase) {
    if (phase != Phase::output) return;
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
    // A stopped sound goes at once, together with its voice. One that ended by itself stays until
    // `feed` has released its voice, so its last samples are still heard.
    std::erase_if(channels, [](const Channel& channel) {
        return channel.playback->state == Playback::State::stopped ||
               (!channel.playback->isPlaying() && !channel.voice);
    });
    for (Channel& channel : channels) {
        // Fed before it is advanced, so that a new voice opens at the playback's start and not one
        // frame into it.
        if (device.isOpen() && !channel.isUnreadable) feed(channel);
        advance(*channel.playback);
    }
    mix = device.render(static_cast<int>(std::lround(Time::delta() * SoundDevice::loopbackSamplesPerSecond)));
}

void Mixer::onPause(bool isPaused) { device.setPaused(isPaused); }

bool Mixer::isListening() const {
    const auto isOn = [](const Ref<AudioListener>& listener) { return listener && listener->isRunning(); };
    return listeners.empty() || std::ranges::any_of(listeners, isOn);
}

float Mixer::gainOf(const Playback& playback) const {
    if (!isListening()) return 0;
    // A sound in `Master` takes that level only once. With `SE` and `Master` both at -20 dB, a
    // full-volume `SE` sound gets 0.1 * 0.1 = 0.01, and a `Master` sound 0.1.
    const float ofGroup = playback.group == MixerGroup::Master ? 1 : toGain(levels[indexOf(playback.group)]);
    return playback.volume * ofGroup * toGain(levels[indexOf(MixerGroup::Master)]);
}

void Mixer::feed(Channel& channel) {
    const Playback& playback = *channel.playback;
    try {
        if (!channel.voice) channel.voice = std::make_unique<Voice>(playback.path, playback.time);
    } catch (const std::runtime_error& error) {
        logError("{}", error.what());
        // Remembered so that the file is not tried and logged again every frame.
        channel.isUnreadable = true;
        return;
    }
    channel.voice->setGain(gainOf(playback));
    const bool isSounding = channel.voice->feed(playback.isLooping && playback.isPlaying());
    // Releasing the voice lets the next output phase remove the channel.
    if (!isSounding && !playback.isPlaying()) channel.voice.reset();
}

}  // namespace engine

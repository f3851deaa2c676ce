/*
 * Plays a clip through a `Playback` shared with the mixer: the source writes the volume and
 * looping into it, and the mixer moves its time on. Settings are passed at the start and again in
 * each late update, so changes during play are heard.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Content.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::describe(Fields<AudioSource>& fields) {
    ENGINE_FIELDS(fields, clip, group, volume, mute, loop, playOnEnable);
    ENGINE_OPERATIONS(fields, play, stop);
    fields.shorthand("clip");
}

void AudioSource::play() {
    stop();
    if (!clip || !isEnabled() || !object().isActive()) return;
    playback = mixer().start(
        {.name = clip.name, .path = content().path("audio", clip.name), .seconds = clip.seconds(), .group = group});
    passOnSettings();
}

void AudioSource::stop() {
    // The mixer holds the playback too, so letting go of it here would not end the sound.
    if (playback) playback->stop();
    playback.reset();
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::passOnSettings() {
    if (!playback) return;
    // Only the passed value is clamped: a `volume` of 1.4 plays as 1 but stays 1.4.
    playback->volume = mute ? 0 : std::clamp(volume, 0.0F, 1.0F);
    playback->isLooping = loop;
}

}  // namespace engine

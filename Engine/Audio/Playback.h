#pragma once

#include "Engine/Core/Codec.h"

namespace engine {

/// What a sound counts as. Each group has a level in the mixer, and that of `Master` applies to all the others too.
ENGINE_ENUM_CLASS(MixerGroup, Master, BGM, Movie, SE, UI);

/// One playing of a sound file, shared between the mixer, which moves it on, and whoever started it.
struct Playback {
    enum class State { playing, ended, stopped };

    std::string name;
    std::string path;
    double seconds = 0;
    MixerGroup group = MixerGroup::Master;
    float volume = 1;
    bool isLooping = false;
    double time = 0;  ///< On the game's clock.
    State state = State::playing;

    bool isPlaying() const { return state == State::playing; }
    /// Cuts it short. One that has ended is left to ring out, because the speakers run a little behind the game.
    void stop() {
        if (isPlaying()) state = State::stopped;
    }
};

}  // namespace engine

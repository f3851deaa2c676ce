/*
 * Streams a decoded file through a ring of buffers queued on one OpenAL source. Each `feed` takes
 * back the buffers that were played, has `enqueue` refill them in ring order, and starts the
 * source if it was not playing.
 */
#include "Engine/Platform/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

// Six of these hold 49152 samples, about a second at 48000 a second.
constexpr std::size_t samplesPerBuffer = 8192;
constexpr float loudestGain = 10.0F;  // +20 dB

}  // namespace

Voice::Voice(const std::filesystem::path& path, double startSeconds) : decoder(path) {
    decoder.seek(startSeconds);  // Even to 0: a movie whose sound fills a single page opens at its end.
    alGenSources(1, &source);
    alGenBuffers(bufferCount, buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // OpenAL's default maximum of 1 would cap any louder gain.
    alSourcef(source, AL_MAX_GAIN, loudestGain);
    const ALint finestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, finestResampler);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued.
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers.data());
}

void Voice::setGain(float gain) { alSourcef(source, AL_GAIN, std::clamp(gain, 0.0F, loudestGain)); }

bool Voice::feed(bool isLooping) {
    // Asked first: a source that stops later in this call still holds what it has played, and must not repeat it.
    const bool wasPlaying = property(AL_SOURCE_STATE) == AL_PLAYING;
    std::array<unsigned, bufferCount> played{};
    // Buffers come back in the order they were queued, so `nextBuffer` is the one free the
    // longest.
    alSourceUnqueueBuffers(source, property(AL_BUFFERS_PROCESSED), played.data());

    int queued = property(AL_BUFFERS_QUEUED);
    for (; queued < bufferCount && enqueue(buffers[nextBuffer], isLooping); ++queued) {
        nextBuffer = (nextBuffer + 1) % buffers.size();
    }
    if (queued > 0 && !wasPlaying) alSourcePlay(source);
    return queued > 0;
}

int Voice::property(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

bool Voice::enqueue(unsigned buffer, bool isLooping) {
    std::array<SoundDecoder::Sample, samplesPerBuffer> samples;
    std::size_t filled = decoder.read(samples);
    // A sound of 3000 samples fills a buffer as 3000 + 3000 + 2192, leaving no gap at the seam.
    while (isLooping && filled < samples.size()) {
        decoder.seek(0);
        const std::size_t more = decoder.read(std::span(samples).subspan(filled));
        // Without this a sound that yields nothing after the seek would loop for ever.
        if (more == 0) break;
        filled += more;
    }
    if (filled == 0) return false;
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(filled * sizeof(samples[0])),
                 decoder.samplesPerSecond());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace engine

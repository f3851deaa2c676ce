#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace engine {

/// Reads the Vorbis sound of an Ogg file, a movie's included, a piece at a time.
class SoundDecoder {
public:
    /// One instant of stereo sound. A mono file gives the same value on both sides.
    struct Sample {
        std::int16_t left = 0;
        std::int16_t right = 0;
    };

    /// Throws `std::runtime_error` when the file is missing or holds no sound.
    explicit SoundDecoder(const std::filesystem::path& path);

    [[nodiscard]] int samplesPerSecond() const;
    [[nodiscard]] double seconds() const;

    /// Makes reading go on from that time, which is kept within the sound.
    void seek(double time);

    /// Fills `samples` from the front and returns how many it filled: fewer than asked only at the end of the sound.
    std::size_t read(std::span<Sample> samples);

private:
    struct Closer {
        void operator()(OggVorbis_File* open) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
};

}  // namespace engine

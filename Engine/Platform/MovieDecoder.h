#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// Reads the Theora pictures of an Ogg file. Its sound is for `SoundDecoder`.
class MovieDecoder {
public:
    /// Throws `std::runtime_error` when the file is missing or holds no pictures in 4:2:0.
    explicit MovieDecoder(const std::filesystem::path& path);
    ~MovieDecoder();

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] double seconds() const;
    [[nodiscard]] bool hasSound() const;

    /// The number of the frame that shows at that time: the first before the movie, the last after it.
    [[nodiscard]] std::size_t frameAt(double time) const;

    /// Writes that frame into the bytes of a video `Texture` of the movie's size. Frames may be asked for in any order,
    /// and only those since the nearest key frame are decoded. A damaged frame repeats the one before it.
    void decode(std::size_t frame, std::span<std::uint8_t> planes);

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
};

}  // namespace engine

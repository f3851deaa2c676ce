#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Reads the Theora pictures of an Ogg file. Its sound is for `SoundDecoder`.
class MovieDecoder {
public:
    /// Throws `std::runtime_error` when the file is missing or holds no pictures.
    explicit MovieDecoder(const std::filesystem::path& path);
    ~MovieDecoder();

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] double seconds() const;
    [[nodiscard]] bool hasSound() const;

    /// The number of the frame that shows at that time: the first before the movie, the last after it.
    [[nodiscard]] std::size_t frameAt(double time) const;

    /// That frame as red, green, blue and alpha bytes, top row first. Frames may be asked for in any order, and only
    /// those since the nearest key frame are decoded. A damaged frame repeats the one before it.
    std::vector<std::uint8_t> picture(std::size_t frame);

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// One face of an installed font collection. It measures without hinting, so a line is as long at every size.
class FontFace {
public:
    /// How much of each pixel a character covers, top row first. Valid until the face's next call.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;  ///< From the pen to the first column.
        int top = 0;   ///< From the baseline up to the first row's upper edge.
        std::span<const std::uint8_t> coverage;
    };

    /// Finds `fileName` among the system's fonts. Throws `std::runtime_error` when it is not installed.
    FontFace(std::string_view fileName, int faceIndex);
    ~FontFace();

    [[nodiscard]] bool has(char32_t character) const;
    /// What the font library holds for this face, in bytes: the tables it has read, and the last character drawn.
    [[nodiscard]] std::size_t bytes() const;
    /// How far the pen moves past a character, as a share of the font size.
    [[nodiscard]] float advance(char32_t character) const;
    /// Draws a character `size` pixels to the em, with the pen `shift` of a pixel to the right.
    [[nodiscard]] Bitmap rasterize(char32_t character, float size, float shift);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

/*
 * Keeps pixels in one block of bytes and moves them to and from PNG files with libpng's simplified
 * interface. Rows lie end to end without padding, which is why `pitch()` is the row length given
 * to libpng both ways.
 */
#include "Engine/Platform/Picture.h"

#include <png.h>

#include <stdexcept>

namespace engine {

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(pitch() * height)) {}

Picture Picture::loadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
        // Has to stand between the two calls: the first sets the file's own format, and this makes
        // the second convert to the four bytes a pixel that `pixels` has room for.
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), picture.pitch(), nullptr) != 0)
            return picture;
    }
    throw std::runtime_error("Cannot read " + file.string() + ": " + image.message);
}

void Picture::savePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), pitch(), nullptr) == 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
}

std::array<std::uint8_t, Picture::bytesPerPixel> Picture::at(int x, int y) const {
    // In a picture 10 wide, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const auto first = static_cast<std::size_t>(y * width + x) * bytesPerPixel;
    return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)};
}

}  // namespace engine

/*
 * Packs a picture, writes it to a file and reads it back row by row, expecting equal pixels, or an
 * exception if the file is damaged.
 */
#include "Engine/Platform/PackedPicture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Tools/Support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(PackedPicture, ComesBackExactlyRowByRowAndRefusesADamagedFile) {
    Picture picture(333, 400);
    // The generator has its default seed, so every run tests the same pixels.
    std::ranges::generate(picture.pixels, [random = std::minstd_rand()]() mutable { return random() % 7; });
    const tools::TemporaryFolder folder;
    const auto unpack = [file = folder.path / "picture"](const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is opened for reading.
        std::ofstream(file) << bytes;
        PackedPicture packed(file);
        Picture result(packed.width(), packed.height());
        for (int row = 0; row < result.height; ++row)
            packed.read(std::as_writable_bytes(std::span(result.pixels).subspan(row * result.pitch(), result.pitch())));
        return result;
    };

    const std::string bytes = PackedPicture::pack(picture);
    EXPECT_TRUE(unpack(bytes) == picture);
    // Cut in half, missing its first byte, and a picture without any pixels.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), bytes.substr(1), PackedPicture::pack({0, 0})})
        EXPECT_THROW(unpack(damaged), std::runtime_error);
}

}  // namespace
}  // namespace engine

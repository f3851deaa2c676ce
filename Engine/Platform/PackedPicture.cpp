/*
 * Packs a picture into Zstandard data, its size first and its pixels after, and unpacks it piece
 * by piece. The constructor loads the packed file whole and takes the size off the front, so each
 * later `read` goes on at the pixel where the last one stopped. A read that fails or comes up
 * short ends in `fail`.
 */
#include "Engine/Platform/PackedPicture.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Content.h"

namespace engine {
namespace {

constexpr int effort = 9;
/// Repeats are looked for within two to the power of this many bytes, which is all that a reader has to remember.
constexpr int windowLog = 18;

}  // namespace

struct PackedPicture::Stream {
    [[noreturn]] void fail() const { throw std::runtime_error(file.string() + " is damaged"); }

    // The order of these members matters: `packed` is read from `file`, and `input` points into
    // `packed`, which must not change while reading goes on.
    std::filesystem::path file;
    std::string packed = readFile(file);
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context{ZSTD_createDCtx(), ZSTD_freeDCtx};
};

std::string PackedPicture::pack(const Picture& picture) {
    const Size size{picture.width, picture.height};
    // A picture of 2 by 3 gives 8 bytes of size and 24 of pixels, 32 in all.
    std::string plain(reinterpret_cast<const char*>(&size), sizeof size);
    plain.append(picture.pixels.begin(), picture.pixels.end());

    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, effort);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, windowLog);
    std::string packed(ZSTD_compressBound(plain.size()), '\0');
    const std::size_t length = ZSTD_compress2(context.get(), packed.data(), packed.size(), plain.data(), plain.size());
    if (ZSTD_isError(length) != 0) throw std::runtime_error(ZSTD_getErrorName(length));
    return packed.substr(0, length);
}

PackedPicture::PackedPicture(const std::filesystem::path& file) : stream(std::make_unique<Stream>(file)) {
    read(std::as_writable_bytes(std::span(&size, 1)));
    if (std::min(width(), height()) < 1 || std::max(width(), height()) > longestSide) stream->fail();
}

PackedPicture::~PackedPicture() = default;

void PackedPicture::read(std::span<std::byte> bytes) {
    ZSTD_outBuffer output{bytes.data(), bytes.size(), 0};
    const std::size_t result = ZSTD_decompressStream(stream->context.get(), &output, &stream->input);
    // A span left partly unfilled means that the data ended too soon.
    if (ZSTD_isError(result) != 0 || output.pos < output.size) stream->fail();
}

}  // namespace engine

/*
 * Decodes Vorbis through vorbisfile, which gives floats in one array per channel, and turns them
 * into interleaved 16-bit stereo. Reading goes on from the position that the last `read` or `seek`
 * left in the file.
 */
#include "Engine/Platform/SoundDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

std::int16_t quantised(float level) {
    // 0.5 becomes 16383 and -1 becomes -32767; a NaN ends as -1.
    const float bounded = std::min(1.0F, std::max(-1.0F, level));  // In this order a NaN becomes a number too.
    return static_cast<std::int16_t>(bounded * std::numeric_limits<std::int16_t>::max());
}

}  // namespace

void SoundDecoder::Closer::operator()(OggVorbis_File* open) const {
    ov_clear(open);
    delete open;
}

// Zeroed first, because `Closer` clears it even when the file could not be opened.
SoundDecoder::SoundDecoder(const std::filesystem::path& path) : file(new OggVorbis_File{}) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw std::runtime_error("No sound can be read from " + path.string());
}

int SoundDecoder::samplesPerSecond() const { return static_cast<int>(ov_info(file.get(), -1)->rate); }

double SoundDecoder::seconds() const { return ov_time_total(file.get(), -1); }

void SoundDecoder::seek(double time) {
    const auto last = static_cast<double>(ov_pcm_total(file.get(), -1));
    // At 44100 samples a second, 1.5 seconds is sample 66150.
    ov_pcm_seek(file.get(), static_cast<ogg_int64_t>(std::min(last, std::max(0.0, time * samplesPerSecond()))));
}

std::size_t SoundDecoder::read(std::span<Sample> samples) {
    std::size_t filled = 0;
    while (filled < samples.size()) {
        float** channels = nullptr;
        // One call may give less than was asked, hence the loop.
        const long count = ov_read_float(file.get(), &channels, static_cast<int>(samples.size() - filled), nullptr);
        // A hole is a gap in the data, after which decoding can go on.
        if (count == OV_HOLE) continue;
        if (count <= 0) break;
        const float* left = channels[0];
        const float* right = ov_info(file.get(), -1)->channels > 1 ? channels[1] : left;
        for (long i = 0; i < count; ++i) samples[filled++] = {quantised(left[i]), quantised(right[i])};
    }
    return filled;
}

}  // namespace engine

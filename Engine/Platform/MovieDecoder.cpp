/*
 * Decodes the Theora pictures of an Ogg file, asked for by frame number. The constructor reads the
 * whole file, keeps the compressed packets of one Theora stream in memory and sets up a decoder
 * from its headers, or throws. From then on frameAt turns a time into a frame number, and decode
 * brings the decoder to that frame and copies its planes out. The decoder remembers where it
 * stands, so playing forwards costs one packet a frame, while a jump starts again from a key
 * frame.
 */
#include "Engine/Platform/MovieDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Theora's identification, comment and setup headers. Frame n is therefore packet n + 3.
constexpr std::size_t headerPackets = 3;

bool beginsStream(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && body.starts_with(signature);
}

/// A movie is small enough to keep whole: its picture packets, the headers first and then one for each frame.
struct Packets {
    explicit Packets(const std::filesystem::path& path) {
        constexpr long chunkSize = 1 << 16;
        ogg_sync_state sync{};
        ogg_sync_init(&sync);
        std::ifstream file(path, std::ios::binary);
        // The last read usually falls short, so gcount tells how much really came. A file that
        // cannot be opened leaves no packets, which MovieDecoder's constructor turns into an
        // exception.
        while (file) {
            file.read(ogg_sync_buffer(&sync, chunkSize), chunkSize);
            ogg_sync_wrote(&sync, file.gcount());
            // Zero means that more data is needed; a negative result means that bytes were skipped
            // to find a page, and the search goes on.
            for (ogg_page page{}; const int found = ogg_sync_pageout(&sync, &page);) {
                if (found > 0) take(page);
            }
        }
        ogg_stream_clear(&state);
        ogg_sync_clear(&sync);
    }

    void take(ogg_page& page) {
        hasSound = hasSound || beginsStream(page, "\x01vorbis");
        // Once the first page has delivered its packet, all is no longer empty, so a second Theora
        // stream cannot take over.
        if (all.empty() && beginsStream(page, "\x80theora")) {
            ogg_stream_clear(&state);
            ogg_stream_init(&state, ogg_page_serialno(&page));
        }
        if (ogg_stream_pagein(&state, &page) != 0) return;  // Another stream's page.
        // A page may complete several packets or none. Their bytes belong to the stream and are
        // overwritten later, so they are copied.
        for (ogg_packet packet{}; const int found = ogg_stream_packetout(&state, &packet);) {
            if (found > 0) all.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

    // The result points into the kept bytes and owns nothing. libtheora accepts the first header
    // only when it is marked as the beginning of the stream.
    ogg_packet at(std::size_t index) {
        ogg_packet packet{};
        packet.packet = all[index].data();
        packet.bytes = static_cast<long>(all[index].size());
        packet.b_o_s = index == 0 ? 1 : 0;
        return packet;
    }

    ogg_stream_state state{};
    std::vector<std::vector<unsigned char>> all;
    bool hasSound = false;
};

}  // namespace

struct MovieDecoder::Stream {
    explicit Stream(const std::filesystem::path& path) : packets(path) {
        th_info_init(&info);
        // At least one frame must follow the headers, or frameCount would be zero or wrap around.
        // Otherwise the decoder stays null.
        if (packets.all.size() > headerPackets) readHeaders();
    }

    ~Stream() {
        th_decode_free(decoder);
        th_info_clear(&info);
    }

    void readHeaders() {
        th_comment comment{};
        th_setup_info* setup = nullptr;
        bool isValid = true;
        for (std::size_t i = 0; i < headerPackets && isValid; ++i) {
            ogg_packet packet = packets.at(i);
            isValid = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        }
        // Only 4:2:0 is taken, because decode relies on colour planes of half the width and
        // height.
        if (isValid && info.pixel_fmt == TH_PF_420) decoder = th_decode_alloc(&info, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    [[nodiscard]] std::size_t frameCount() const { return packets.all.size() - headerPackets; }
    [[nodiscard]] double framesPerSecond() const {
        return static_cast<double>(info.fps_numerator) / info.fps_denominator;
    }

    bool isKeyFrame(std::size_t frame) {
        ogg_packet packet = packets.at(headerPackets + frame);
        return th_packet_iskeyframe(&packet) > 0;
    }

    // Leaves the decoder showing this frame and nextFrame one past it. With key frames at 0 and 64
    // and nextFrame at 10, a request for 12 decodes 10 to 12, one for 70 skips ahead to 64, and
    // one for 5 starts over from 0.
    void decodeThrough(std::size_t last) {
        if (last + 1 == nextFrame) return;
        std::size_t first = last;
        while (first > 0 && first != nextFrame && !isKeyFrame(first)) --first;
        for (nextFrame = first; nextFrame <= last; ++nextFrame) {
            const ogg_packet packet = packets.at(headerPackets + nextFrame);
            th_decode_packetin(decoder, &packet, nullptr);
        }
    }

    Packets packets;
    th_info info{};
    th_dec_ctx* decoder = nullptr;
    std::size_t nextFrame = 0;
};

MovieDecoder::MovieDecoder(const std::filesystem::path& path) : stream(std::make_unique<Stream>(path)) {
    // decodeThrough falls back on frame 0 without checking it, so that must be a key frame. The
    // null check comes first, as it also proves that frame 0 exists.
    if (stream->decoder == nullptr || !stream->isKeyFrame(0)) {
        throw std::runtime_error("No pictures can be read from " + path.string());
    }
}

MovieDecoder::~MovieDecoder() = default;

int MovieDecoder::width() const { return static_cast<int>(stream->info.pic_width); }

int MovieDecoder::height() const { return static_cast<int>(stream->info.pic_height); }

double MovieDecoder::seconds() const { return static_cast<double>(stream->frameCount()) / stream->framesPerSecond(); }

bool MovieDecoder::hasSound() const { return stream->packets.hasSound; }

std::size_t MovieDecoder::frameAt(double time) const {
    const auto last = static_cast<double>(stream->frameCount() - 1);
    // The fraction is cut off: at 25 frames a second, 1.5 seconds is frame 37. Times before the
    // start or past the end give the first or last frame.
    return static_cast<std::size_t>(std::min(last, std::max(0.0, time * stream->framesPerSecond())));
}

void MovieDecoder::decode(std::size_t frame, std::span<std::uint8_t> planes) {
    stream->decodeThrough(std::min(frame, stream->frameCount() - 1));
    th_ycbcr_buffer decoded{};
    // These planes belong to the decoder and hold the whole coded frame, of which the picture may
    // be only a part.
    th_decode_ycbcr_out(stream->decoder, decoded);
    const th_info& info = stream->info;
    auto next = planes.begin();
    for (const th_img_plane& plane : decoded) {
        const unsigned scale = &plane == decoded ? 1 : 2;
        // Odd sizes round up in the colour planes. A picture of 5 by 5 takes 25 bytes and then
        // twice 3 by 3, so planes needs room for 43, with no padding between rows.
        for (unsigned row = 0; row * scale < info.pic_height; ++row) {
            const std::ptrdiff_t y = info.pic_y / scale + row;
            next = std::copy_n(plane.data + y * plane.stride + info.pic_x / scale, (info.pic_width + scale - 1) / scale,
                               next);
        }
    }
}

}  // namespace engine

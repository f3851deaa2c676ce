#pragma once

#include <array>
#include <filesystem>

#include "Engine/Platform/SoundDecoder.h"

namespace engine {

/// One sound file playing on the open `SoundDevice`, decoded a little ahead of the ear. Destroying it stops it.
class Voice {
public:
    /// Silent until it is first fed. Throws `std::runtime_error` when the file holds no sound.
    Voice(const std::filesystem::path& path, double startSeconds);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// 1 is the file's own level.
    void setGain(float gain);

    /// Decodes what has room and keeps the voice playing. Call it every frame; it rides out a stall of about a second.
    /// A looping voice goes from its last sample straight to its first. Returns false once everything has been heard.
    bool feed(bool isLooping);

private:
    static constexpr int bufferCount = 6;

    [[nodiscard]] int property(int name) const;
    bool enqueue(unsigned buffer, bool isLooping);

    SoundDecoder decoder;
    unsigned source = 0;
    std::array<unsigned, bufferCount> buffers{};
    std::size_t nextBuffer = 0;
};

}  // namespace engine

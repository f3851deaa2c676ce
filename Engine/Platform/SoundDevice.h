#pragma once

#include <future>
#include <memory>
#include <vector>

namespace engine {

/// Where voices are mixed and heard. One exists at a time, and it outlives its voices.
class SoundDevice {
public:
    enum class Output {
        none,      ///< Never opens.
        speakers,  ///< Opens in the background, since a sound server may take its time, or never when there is none.
        loopback,  ///< Opens at once, and mixes only when `render` asks.
    };

    static constexpr int loopbackSamplesPerSecond = 32000;

    explicit SoundDevice(Output output);
    ~SoundDevice();

    /// Whether voices can be made. Never waits.
    [[nodiscard]] bool isOpen();

    /// Holds every voice where it is, or lets them go on.
    void setPaused(bool isPaused);

    /// Mixes the next `count` samples of a loopback device and returns them, left and right in turn, from -1 to 1.
    /// Empty for any other output.
    std::vector<float> render(int count);

private:
    struct Connection;

    Output output;
    std::future<std::unique_ptr<Connection>> opening;
    std::unique_ptr<Connection> connection;
};

}  // namespace engine

/*
 * Owns the OpenAL device and context, opened either on a background thread for the speakers or at
 * once for rendering into memory. `isOpen` moves a finished background result into `connection`,
 * so the methods that need the device go through it first.
 */
#include "Engine/Platform/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>

namespace engine {
namespace {

// Has to agree with the channels in `loopbackFormat`, since `render` sizes its buffer by it.
constexpr std::size_t stereo = 2;

/// The game uses no effects, and each send costs memory in every voice.
constexpr ALCint speakersFormat[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

// clang-format off
constexpr ALCint loopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::loopbackSamplesPerSecond,
    0};
// clang-format on

}  // namespace

struct SoundDevice::Connection {
    /// Takes over `device` and makes it the one that voices play on. Null when it is null or unusable.
    static std::unique_ptr<Connection> to(ALCdevice* device, const ALCint* format) {
        if (device == nullptr) return nullptr;
        auto made = std::make_unique<Connection>();
        // Handed over before anything can fail, so that each early return closes the device
        // through the destructor.
        made->device = device;
        made->context = alcCreateContext(device, format);
        if (made->context == nullptr || alcMakeContextCurrent(made->context) == ALC_FALSE) return nullptr;
        return made;
    }

    ~Connection() {
        // A context must not be current when it is destroyed, and has to be gone before its device
        // is closed.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice(Output output) : output(output) {
    if (output == Output::loopback) connection = Connection::to(alcLoopbackOpenDeviceSOFT(nullptr), loopbackFormat);
    if (output == Output::speakers) {
        // The current context belongs to the whole process, so one made current on this thread
        // serves the others too.
        opening = std::async(std::launch::async, [] { return Connection::to(alcOpenDevice(nullptr), speakersFormat); });
    }
}

// Defined here, where `Connection` is complete. Destroying `opening` waits for an attempt that is
// still under way.
SoundDevice::~SoundDevice() = default;

bool SoundDevice::isOpen() {
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // `get` leaves the future invalid, so this happens once; a null result stays null.
        connection = opening.get();
    }
    return connection != nullptr;
}

void SoundDevice::setPaused(bool isPaused) {
    if (output != Output::speakers || !isOpen()) return;
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection->device);
}

std::vector<float> SoundDevice::render(int count) {
    if (output != Output::loopback || !isOpen() || count <= 0) return {};
    // A `count` of 100 gives 200 floats.
    std::vector<float> mix(static_cast<std::size_t>(count) * stereo);
    alcRenderSamplesSOFT(connection->device, mix.data(), count);
    return mix;
}

}  // namespace engine

#pragma once

#include <filesystem>

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Content.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Support/Files.h"

namespace engine {

/// An application whose content is a half-second hum, a three-second movie, and one of each that cannot be decoded.
class SoundTest : public EngineTest {
protected:
    static constexpr float humPeak = 0.5F;

    SoundTest() {
        content().mount(tools::projectFolder() / "Tests/Engine/Audio/Samples", Json::parse(R"({
            "audio": {"hum": {"file": "hum.ogg", "seconds": 0.5}, "garbage": {"file": "samples.py", "seconds": 0.5}},
            "movie": {"lights": {"file": "lights.ogv"}, "garbage": {"file": "samples.py"}, "lost": {"file": "lost.ogv"},
                      "unseen": {"file": "hum.ogg"}}})"));
    }

    static void plugInLoopback() { provide<Mixer>(SoundDevice::Output::loopback); }

    /// Runs frames and returns what the left ear heard.
    std::vector<float> record(int frames) {
        std::vector<float> heard;
        for (; frames > 0; --frames) {
            run();
            for (std::size_t i = 0; i < mixer().lastMix().size(); i += 2) heard.push_back(mixer().lastMix()[i]);
        }
        return heard;
    }

    /// The peak of the next few frames, once a change of level has settled.
    float level() {
        run(2);
        return std::abs(std::ranges::max(record(3), {}, [](float sample) { return std::abs(sample); }));
    }
};

}  // namespace engine

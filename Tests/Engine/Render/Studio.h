#pragma once

#include <unistd.h>
#include <fstream>

#include <filesystem>

#include "Engine/Core/Content.h"
#include "Engine/Platform/PackedPicture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Tests/Support/EngineTest.h"

namespace engine {

/// A screen of 320 by 180 with a camera that gives ten pixels to a world unit, and two pieces of art one world unit
/// across: "test/white", and "test/flag", which is red at the upper left, green at the upper right, and blue below.
class Studio : public EngineTest {
protected:
    using Rgb = std::array<int, 3>;
    static constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

    Studio() {
        Screen::setResolution({320, 180, 60});
        paint("white.pixels", [](int, int) { return white; });
        paint("flag.pixels", [](int x, int y) { return y >= side / 2 ? blue : x < side / 2 ? red : green; });
        content().mount(folder, Json::parse(R"({"art": {
            "test/white": {"file": "white.pixels", "width": 225, "height": 225},
            "test/flag": {"file": "flag.pixels", "width": 225, "height": 225, "border": [20, 20, 20, 20]},
            "test/lost": {"file": "lost.pixels", "width": 450, "height": 225, "pivot": [0, 0]}}})"));
    }

    ~Studio() override { std::filesystem::remove_all(folder); }

    /// Replaces the scene by the camera and these objects.
    void stage(const std::string& objects) { open(R"([{"name": "Camera", "Camera": 9}, )" + objects + "]"); }

    template <class T>
    static T& component(std::string_view name) {
        return *find(name)->get<T>();
    }

    static Picture shoot() { return service<Renderer>().screenshot(); }

    /// The colour at a point of the world.
    static Rgb seen(const Picture& picture, Vec2 point) {
        const auto pixel =
            picture.at(picture.width / 2 + saturate(point.x * 10), picture.height / 2 - saturate(point.y * 10));
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    static constexpr int side = 32;

    void paint(const char* name, Rgb (*colorAt)(int x, int y)) const {
        Picture picture(side, side);
        auto next = picture.pixels.begin();
        for (int index = 0; index < side * side; ++index) {
            for (const int channel : colorAt(index % side, index / side)) *next++ = saturate<std::uint8_t>(channel);
            *next++ = 255;
        }
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << PackedPicture::pack(picture);
    }

    std::filesystem::path folder = testing::TempDir() + "studio" + std::to_string(getpid());
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Geometry.h"
#include "Engine/Platform/Picture.h"
#include "Engine/Platform/Resolution.h"

namespace engine {

/// The program's one window and the graphics card behind it. Its events are read with those of the other devices.
class Window {
public:
    enum class Kind {
        FullScreen,
        Windowed,   ///< 1280 by 720 at first.
        Offscreen,  ///< Never shown, and needs no display: good only for `capture`.
    };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no way to draw.
    Window(const std::string& title, Kind kind);
    ~Window();

    /// The size of the picture in real pixels, and the refresh rate of the display that shows it.
    [[nodiscard]] Resolution mode() const;
    /// What that display can show, smallest first.
    [[nodiscard]] std::vector<Resolution> displayModes() const;
    /// Switches the display to the nearest mode it has when the window fills it; otherwise resizes the window.
    void setMode(Resolution mode);
    [[nodiscard]] bool isFullScreen() const;
    void setFullScreen(bool isFullScreen);
    /// Whether the display may dim and sleep when the player does nothing. It may at first.
    void allowSleep(bool isAllowed);

    /// True when the system has lost what `show` last drew, as it may when the window is uncovered or resized.
    [[nodiscard]] bool isDamaged() const;
    void show(const Geometry& geometry);
    /// Draws into a picture of the geometry's size and leaves the window as it is.
    [[nodiscard]] Picture capture(const Geometry& geometry);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

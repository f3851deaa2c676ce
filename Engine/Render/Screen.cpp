/*
 * Holds the display's settings in one service and passes changes on to the window, if one is
 * attached. The stored resolution is what the rest reads; `followWindow` replaces it with the
 * window's real mode after a change, so a request that the window did not meet exactly does not
 * linger. Without a window, what was asked for stands.
 */
#include "Engine/Render/Screen.h"

#include <utility>

#include "Engine/Core/Service.h"
#include "Engine/Platform/Window.h"

namespace engine {
namespace {

constexpr Resolution simulatedModes[] = {{1024, 768, 60}, {1280, 720, 60}, {1920, 1080, 60}};

struct Display final : Service {
    Window* window = nullptr;
    Resolution resolution = simulatedModes[2];
    int frameRate = 60;
    bool isFullScreen = false;
    bool isKeptWindowed = false;
    bool isSleepAllowed = true;
};

Display& display() { return service<Display>(); }

}  // namespace

Vec2 Screen::size() { return {width(), height()}; }

Rect Screen::frame() { return Rect{{}, size()}.fitted(referenceSize); }

Resolution Screen::resolution() { return display().resolution; }

std::vector<Resolution> Screen::resolutions() {
    if (display().window) return display().window->displayModes();
    return {std::begin(simulatedModes), std::end(simulatedModes)};
}

void Screen::setResolution(Resolution resolution) {
    // Together with the check in `followWindow` this keeps the stored width and height above 0.
    if (resolution.width <= 0 || resolution.height <= 0) return;
    display().resolution = resolution;
    if (display().window) display().window->setMode(resolution);
    followWindow();
}

void Screen::setFullScreen(bool isOn) {
    // The order matters: a window that is kept windowed returns before the exchange, so the wish
    // is not recorded. The exchange stores the new state and reveals whether it differs from the
    // old.
    if (display().isKeptWindowed || std::exchange(display().isFullScreen, isOn) == isOn) return;
    if (display().window) display().window->setFullScreen(isOn);
    followWindow();
}

int Screen::frameRate() { return display().frameRate; }

void Screen::setFrameRate(int framesPerSecond) { display().frameRate = std::max(framesPerSecond, 1); }

bool Screen::isSleepAllowed() { return display().isSleepAllowed; }

void Screen::allowSleep(bool isAllowed) {
    display().isSleepAllowed = isAllowed;
    if (display().window) display().window->allowSleep(isAllowed);
}

void Screen::attach(Window& window, bool isKeptWindowed) {
    display().window = &window;
    display().isKeptWindowed = isKeptWindowed;
    display().isFullScreen = window.isFullScreen();
    followWindow();
}

void Screen::followWindow() {
    if (!display().window) return;
    const Resolution mode = display().window->mode();
    // A window that reports an empty size leaves the last good one in place.
    if (mode.width > 0 && mode.height > 0) display().resolution = mode;
}

}  // namespace engine

/*
 * Opens the SDL window with its renderer and changes its size and mode. The constructor fills
 * `State` in order: the video subsystem, the window, the renderer, the texture store, and last a
 * watch on events that sets `isDamaged`. The destructor removes that watch before `State` is
 * freed. Full screen starts at the desktop's own mode, and only `setMode` switches the display to
 * another.
 */
#include "Engine/Platform/Window.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Engine/Platform/WindowState.h"

namespace engine {
namespace {

constexpr Resolution firstSize{1280, 720};
constexpr Resolution smallestSize{480, 270};
constexpr int usualRefreshRate = 60;

Resolution toMode(int width, int height, int refreshRate) {
    // SDL gives 0 for a rate it does not know.
    return {width, height, refreshRate > 0 ? refreshRate : usualRefreshRate};
}

Uint32 flagsFor(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == Window::Kind::FullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

/// With no display the library falls back on a driver that shows nothing, and the game would run unseen.
bool hasNoDisplay() {
    // Video must be running, since SDL has no driver name before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // A player who named this driver in the environment gets it without complaint.
    return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

/// A driver that draws in software takes memory and frees it again in every frame, and handing it back to the system
/// each time would cost several times as much as the frame itself. A backdrop, though, would leave a hole in the heap.
void tuneHeap() {
    constexpr int mostKeptFree = 16 << 20;
    constexpr int largestOnHeap = 2 << 20;
    // Up to 16 MiB may lie free at the top of the heap before it is given back. Blocks of 2 MiB or
    // more get a mapping of their own, which goes back when they are freed. Setting either also
    // stops glibc from adjusting these limits itself.
    mallopt(M_TRIM_THRESHOLD, mostKeptFree);
    mallopt(M_MMAP_THRESHOLD, largestOnHeap);
}

// SDL calls this as an event arrives, before the program takes it from the queue, and ignores what
// a watch returns.
int noteDamage(void* isDamaged, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    const int change = event->window.event;
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
        change == SDL_WINDOWEVENT_RESTORED) {
        *static_cast<bool*>(isDamaged) = true;
    }
    return 0;
}

}  // namespace

Window::State::Video::Video(Kind kind) {
    tuneHeap();
    // The driver is chosen during the start below, so the hint must come first. Its priority lets
    // it win over the environment variable.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("There is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Everything is drawn back to front.
}

Window::State::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Kind kind) {
    const InsideDriver insideDriver{};
    state = std::make_unique<State>(kind);
    // Only now is the driver known, as `State` has just started video. Throwing here destroys
    // `State`, which stops video again.
    if (kind != Kind::Offscreen && hasNoDisplay()) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
    }
    // Without a window manager nothing stretches a full-screen window, so it starts at the size it should have.
    SDL_Rect area{0, 0, firstSize.width, firstSize.height};
    if (kind == Kind::FullScreen) SDL_GetDisplayBounds(0, &area);
    state->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h,
                                         flagsFor(kind)));
    if (!state->window) throwSdlError("Cannot open a window");
    state->renderer.reset(
        SDL_CreateRenderer(state->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!state->renderer) throwSdlError("Cannot draw with OpenGL");
    state->textures.emplace(state->renderer.get());
    SDL_SetWindowMinimumSize(state->window.get(), smallestSize.width, smallestSize.height);
    // Comes last: if an earlier step throws, the destructor does not run, and a watch would be
    // left pointing into a freed `State`.
    SDL_AddEventWatch(noteDamage, &state->isDamaged);
}

Window::~Window() { SDL_DelEventWatch(noteDamage, &state->isDamaged); }

Resolution Window::mode() const {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state->window.get()), &display);
    // Replaces the display's size with that of the drawing area, in real pixels; only the refresh
    // rate is kept from the display.
    SDL_GetRendererOutputSize(state->renderer.get(), &display.w, &display.h);
    return toMode(display.w, display.h, display.refresh_rate);
}

std::vector<Resolution> Window::displayModes() const {
    const int display = SDL_GetWindowDisplayIndex(state->window.get());
    // The current mode is listed even when the display does not offer it, as with a window of odd
    // size.
    std::vector<Resolution> modes{mode()};
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode offered{};
        if (SDL_GetDisplayMode(display, index, &offered) != 0) continue;
        modes.push_back(toMode(offered.w, offered.h, offered.refresh_rate));
    }
    // `unique` drops only neighbours that are equal, so the sort must come first.
    std::ranges::sort(modes);
    modes.erase(std::ranges::unique(modes).begin(), modes.end());
    return modes;
}

void Window::setMode(Resolution mode) {
    SDL_Window* window = state->window.get();
    if (!isFullScreen()) {
        SDL_SetWindowSize(window, mode.width, mode.height);
        return;
    }
    const SDL_DisplayMode wanted{0, mode.width, mode.height, mode.refreshRate, nullptr};
    // Only stores the mode with the window; the next call makes the display take it. The format of
    // 0 leaves the choice of pixel format to SDL.
    SDL_SetWindowDisplayMode(window, &wanted);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

// The desktop kind of full screen contains this bit too, so both kinds count.
bool Window::isFullScreen() const { return (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(state->window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The window has left full screen by now, so `setMode` resizes it and does not switch the
    // display.
    if (!isFullScreen) setMode(firstSize);
}

void Window::allowSleep(bool isAllowed) { isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

}  // namespace engine

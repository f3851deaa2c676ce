#include "App/MainLoop.h"

#include <chrono>
#include <thread>

#include "Engine/Platform/DevicePump.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Application.h"

namespace Kelvara::tolvane {
namespace {

/// Keeps the frame rate by the clock, because a monitor may be faster and a still picture never waits for it.
class Pacer {
public:
    /// A late frame is not made up for by hurrying the next.
    void waitForNextFrame() {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Screen::frameRate();
        due = std::max(due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

}  // namespace

void runMainLoop(engine::Application& application, engine::Window& window, engine::DevicePump& pump) {
    Pacer pacer;
    while (!application.isQuitting()) {
        const engine::WindowNews news = pump.pump(engine::service<engine::Devices>());
        if (news.isCloseAsked) application.close();
        if (application.isQuitting()) return;
        application.setPaused(news.isMinimised || news.isQuitAsked);
        if (news.isQuitAsked) return;
        if (news.isMinimised) continue;

        if (window.isDamaged()) engine::Screen::followWindow();
        application.frame();
        engine::service<engine::Renderer>().present(window);
        pacer.waitForNextFrame();
    }
}

}  // namespace Kelvara::tolvane

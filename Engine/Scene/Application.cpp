/*
 * Keeps track of the one application that is running and fixes the order of its frames and of its
 * end. A frame advances the time, takes input, catches up on the fixed steps and then runs the
 * remaining phases. Quitting only sets a flag, which the caller's loop has to read.
 */
#include "Engine/Scene/Application.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/ProcessWide.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace engine {
namespace {
Application* running = nullptr;
}

Application::Application() {
    if (running) throw std::logic_error("there is an application already");
    running = this;
    service<World>();
}

Application::~Application() {
    // Objects go before the services that their last hooks may call. The pointer is cleared last,
    // so `current` still works in those hooks.
    scenes().destroy(0);
    lifetime.end();
    scenes().destroy(0);  // Whatever the last guards made.
    world().finishDestruction();
    detail::endServices();
    ProcessWide::resetAll();
    running = nullptr;
}

Application& Application::current() {
    if (!running) throw std::logic_error("there is no application");
    return *running;
}

std::string_view Application::version() { return APPLICATION_VERSION; }

void Application::frame() {
    using enum Phase;
    Time::beginFrame();
    for (const Phase phase : {loading, input, pointers}) detail::runPhase(phase);
    // The two fixed phases run as a pair for each step that is due: three steps run them three
    // times in turn, no step skips both.
    while (Time::nextFixedStep())
        for (const Phase phase : {fixedUpdate, fixedTasks}) detail::runPhase(phase);
    for (const Phase phase : {update, tasks, tweens, lateUpdate, destruction, layout, output}) detail::runPhase(phase);
}

void Application::simulate(int frames) {
    // Throws `std::bad_cast` before any frame runs when another kind of clock is in place.
    auto& clock = dynamic_cast<SimulatedClock&>(service<Clock>());
    for (; frames > 0; --frames) {
        clock.tick();
        frame();
    }
}

void Application::setPaused(bool isNowPaused) {
    if (std::exchange(paused, isNowPaused) == isNowPaused) return;
    world().tellPause(paused);
    detail::pauseServices(paused);
}

void Application::close() {
    setPaused(true);
    // A hold left from an earlier close must not count for this one.
    isCloseHeld = false;
    onClose.raise();
    if (isCloseHeld)
        setPaused(false);
    else
        quit();
}

}  // namespace engine

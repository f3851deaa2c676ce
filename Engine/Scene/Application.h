#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {

/// One run of the program. Make it first, then `provide` the services that need arguments or stand-ins, mount the
/// content, load a scene and call `frame` until `isQuitting`. Its end destroys every object and service and resets
/// all process-wide state, so another can follow; two cannot exist together.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Throws when there is none.
    static Application& current();
    static std::string_view version();
    /// The owner of tasks and listeners that last as long as the application.
    static Ref<Owner> owner() { return &current().lifetime; }

    /// Runs every phase once. Drawing is the caller's to do.
    void frame();
    /// Runs frames as fast as they come, on the `SimulatedClock` that has been provided.
    void simulate(int frames = 1);

    /// Tells the running components and the services, if this is a change.
    void setPaused(bool isNowPaused);
    /// Asks the main loop to end after this frame.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }
    /// The player closes the window. The application pauses, which saves, then raises `onClose` and quits, unless a
    /// listener has called `holdClose`: then it goes on, no longer paused.
    void close();
    /// Keeps the close that `onClose` tells of from ending the run, so that the player can be asked first.
    void holdClose() { isCloseHeld = true; }

    Event<> onClose;

private:
    Lifetime lifetime{"application"};
    bool paused = false;
    bool quitting = false;
    bool isCloseHeld = false;
};

}  // namespace engine

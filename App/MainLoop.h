#pragma once

namespace engine {
class Application;
class DevicePump;
class Window;
}  // namespace engine

namespace Kelvara::tolvane {

/// Runs and shows frames at the screen's frame rate until the game or the player asks to quit. No frame runs while the
/// window is minimised. When the player or a signal ends it, the application is paused first, which saves the play; a
/// close by the player may be held, as `Application::close` says.
void runMainLoop(engine::Application& application, engine::Window& window, engine::DevicePump& pump);

}  // namespace Kelvara::tolvane

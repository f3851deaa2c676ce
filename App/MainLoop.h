#pragma once

namespace engine {
class Application;
class DevicePump;
class Window;
}  // namespace engine

namespace Kelvara::tolvane {

/// Runs and shows frames at the screen's frame rate until the game or the player asks to quit. No frame runs while the
/// window is minimised. When the player ends it, the application is paused first, which saves the play.
void runMainLoop(engine::Application& application, engine::Window& window, engine::DevicePump& pump);

}  // namespace Kelvara::tolvane

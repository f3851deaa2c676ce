#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "App/Arguments.h"
#include "App/MainLoop.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Content.h"
#include "Engine/Platform/DevicePump.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"

namespace Kelvara::tolvane {
namespace {

constexpr int exitForWrongUse = 2;
constexpr engine::Color ink{0x17 / 255.0F, 0x1a / 255.0F, 0x2e / 255.0F, 1};

std::filesystem::path contentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Content";
}

void play(const Arguments& arguments) {
    using namespace engine;
    // The window outlives the application, but opens only once everything else that can stop the game has worked.
    std::optional<Window> window;
    Application application;
    providePreferences(arguments.dataFolder.empty() ? DataFolder::standardPath("tolvane") : arguments.dataFolder);
    provide<Mixer>(SoundDevice::Output::speakers);
    content().mount(contentFolder());
    Glyphs::shared().face(Font::Sans, textLanguage());

    window.emplace("TOLVANE", arguments.isWindowed ? Window::Kind::Windowed : Window::Kind::FullScreen);
    Screen::attach(*window, arguments.isWindowed);
    service<Renderer>().borderColor = ink;
    DevicePump pump;

    scenes().load(0);
    runMainLoop(application, *window, pump);
}

void run(const Arguments& arguments) {
    if (arguments.wantsHelp) {
        fmt::print("{}", Arguments::usage);
    } else if (arguments.wantsVersion) {
        fmt::print("TOLVANE {}\n", engine::Application::version());
    } else {
        play(arguments);
    }
}

}  // namespace
}  // namespace Kelvara::tolvane

int main(int count, char** words) {
    // A file that would grow past this program's limit is then refused as on a full disk, and the game tells the
    // player, rather than the system ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    using namespace Kelvara::tolvane;
    try {
        run(Arguments::parse({words + 1, words + count}));
        return EXIT_SUCCESS;
    } catch (const Arguments::Mistake& mistake) {
        fmt::print(stderr, "tolvane: {}\n\n{}", mistake.what(), Arguments::usage);
        return exitForWrongUse;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

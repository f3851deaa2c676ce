/*
 * Launches the game on a simulated clock and a temporary data folder, and moves it on frame by
 * frame for a test. The constructor and relaunch both go through launch, which builds a new
 * application and provides its services again. The waiting methods end in run, so time passes only
 * in whole frames. Errors gather across relaunches until a test takes them, and fail throws with a
 * report of the screen.
 */
#include "Tests/Support/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Tools/Support/Files.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

constexpr float framesPerSecond = 60;

}  // namespace

Game::Game() {
    formerSink = redirectLog([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::error) errors.emplace_back(message);
    });
    launch(DateTime::fromUnixSeconds(SimulatedClock::defaultStart));
}

Game::~Game() {
    // The application goes before the log is handed back, so that errors from its shutdown are
    // still collected.
    application.reset();
    redirectLog(formerSink);
    EXPECT_THAT(errors, testing::IsEmpty()) << "The game logged errors.";
}

void Game::launch(DateTime now) {
    application.emplace();
    provide<Clock, SimulatedClock>(now);
    provide<Host, MachineHost>(machine);
    providePreferences(folder.path);
    Random::seed(1);
    content().mount(tools::buildFolder() / "Content");
    // A finger left down belongs to the closed application; kept, it would make moveTo report a
    // move of a touch that the new one never saw begin.
    finger.reset();
}

void Game::start() {
    scenes().load(0);
    run();
}

void Game::requireScene(const std::string& scene) const {
    // The test content is mounted only when the game itself has no such scene; the second check
    // then settles whether it exists at all.
    if (!content().has("scene", scene)) content().mount(tools::buildFolder() / "TestContent");
    if (!content().has("scene", scene)) fail(fmt::format("There is no scene \"{}\"", scene));
}

void Game::open(const std::string& scene) {
    requireScene(scene);
    scenes().load(scene);
    run(2);
}

void Game::relaunch(const std::function<void()>& whileClosed) {
    application->setPaused(true);
    // Read while the application's clock still exists, so that the next launch carries on from
    // this time and not from the default start.
    const DateTime now = Time::utcNow();
    application.reset();
    if (whileClosed) whileClosed();
    launch(now);
}

void Game::closeWindow() {
    application->close();
    if (!hasQuit()) run();
}

void Game::minimiseBriefly() {
    application->setPaused(true);
    application->setPaused(false);
    run();
}

void Game::resize(int width, int height) {
    Screen::setResolution({width, height, Screen::resolution().refreshRate});
    run(2);
}

void Game::run(int frames) { application->simulate(frames); }

// Rounds to the nearest frame: 0.5 s runs 30 frames, and less than half a frame runs none.
void Game::wait(float seconds) { run(roundToInt(seconds * framesPerSecond)); }

void Game::waitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so no time passes if it already holds. The
    // limit counts game time, not real time.
    for (const double end = Time::now() + seconds; !condition(); run()) {
        if (Time::now() > end) fail(fmt::format("Gave up waiting until {}", what));
    }
}

void Game::waitForScene(std::string_view name) {
    waitUntil(fmt::format("the scene \"{}\" is loaded", name), [name] { return scenes().isLoaded(name); });
}

void Game::waitUntilShown(std::string_view path) {
    waitUntil(fmt::format("\"{}\" is shown", path), [&] { return isShown(path); });
}

void Game::waitForText(std::string_view fragment) {
    waitUntil(fmt::format("a text says \"{}\"", fragment), [&] { return shows(fragment); });
}

std::vector<std::string> Game::takeSounds() {
    // Copied before the mixer forgets them, so each call gives only the clips started since the
    // last.
    std::vector<std::string> sounds = mixer().played();
    mixer().forgetPlayed();
    return sounds;
}

bool Game::heard(std::string_view clip) const { return std::ranges::count(mixer().played(), clip) > 0; }

bool Game::hears(std::string_view clip) const { return std::ranges::count(mixer().audible(), clip) > 0; }

Rumble Game::rumble() const { return service<Devices>().rumble; }

void Game::screenshot(const std::string& name) {
    service<Renderer>().screenshot().savePng(tools::buildFolder().parent_path() / "screenshots" / (name + ".png"));
}

void Game::fail(const std::string& why) const {
    std::vector<std::string_view> loaded;
    for (const auto& scene : scenes().all()) loaded.push_back(scene->name);
    throw std::runtime_error(fmt::format("{}.\nAfter {:.2f} s, in the scenes {}, the screen says:\n{}", why,
                                         Time::now(), fmt::join(loaded, ", "), shownText()));
}

}  // namespace Kelvara::tolvane

#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "Engine/Platform/Devices.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Component.h"
#include "Tests/Support/Machine.h"
#include "Tests/Support/Progress.h"
#include "Tools/Support/TemporaryFolder.h"

namespace Kelvara::tolvane {

class PlayDataSet;

/// What the player points and presses with. The gamepad steers the cursor with its left stick and presses East.
ENGINE_ENUM_CLASS(Hand, touch, mouse, gamepad)

/// The real game, with a test in the player's chair. Only the clock, the seed, the machine and the devices are
/// stand-ins, so a covered button can't be pressed. Whatever can't be done throws, saying why, and so ends the test.
/// An error in the log fails the test unless the test takes it.
///
/// A `path` is an object's name, optionally after names of objects above it: "Close", "Options/Close". Of several that
/// fit, one that can be pressed is preferred, then one that is shown, then one that is active.
class Game {
public:
    /// Seconds of game time after which waiting gives up.
    static constexpr float patience = 30;

    /// Launches on an empty data folder but loads no scene yet, so that a test can lay out a save first.
    Game();
    ~Game();

    Machine machine;

    // Starting and stopping.

    /// Loads the first scene, as the program does.
    void start();
    /// Loads a scene of the game or of `Tests/Content` in place of all others, and lets it start.
    void open(const std::string& scene);
    /// Closes the window and launches again on the same data folder, after `whileClosed`. Go on with `start` or
    /// `open`.
    void relaunch(const std::function<void()>& whileClosed = {});
    /// Closes the window, as the player does, and runs a frame unless that has ended the game.
    void closeWindow();
    /// Minimises the window and restores it.
    void minimiseBriefly();
    void resize(int width, int height);
    bool hasQuit() const { return application->isQuitting(); }
    const std::filesystem::path& dataFolder() const { return folder.path; }

    // The play and its stages. Items are named by their catalogue keys.

    /// Starts a play straight in a stage of the game or of `Tests/Content`, and waits as `waitForStage` does:
    /// `game.continueIn("lock", 2, {.items = {{"crank", 1}}, .variables = {{"story|number", 1}}})`.
    void continueIn(const std::string& stage, int entrance = 0, const Progress& progress = {});
    /// The same, but only until the stage has loaded: for one that moves on by itself.
    void beginIn(const std::string& stage, int entrance = 0, const Progress& progress = {});
    /// Until that stage has faded in and the cart, if it has one, is at rest.
    void waitForStage(std::string_view name);
    /// Taps "navi_arrow_<arrow>" and waits until the cart is at rest again, in this stage or the next.
    void drive(std::string_view arrow);
    std::string stage() const;
    /// The name of the stop that the cart stands on; empty between stops.
    std::string stop() const;
    PlayDataSet& play() const;
    /// A whole number among the scene scripts' globals, such as "Chapter".
    int global(std::string_view name) const;
    static int itemID(std::string_view key);
    int countOf(std::string_view key) const;

    // Time, at 60 frames a second.

    void run(int frames = 1);
    void wait(float seconds);
    /// `what` completes the sentence "Gave up waiting until …".
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = patience);
    void waitForScene(std::string_view name);
    void waitUntilShown(std::string_view path);
    void waitForText(std::string_view fragment);

    // Looking and listening.

    /// Unset when there is no such object.
    engine::Ref<engine::Object> tryFind(std::string_view path) const;
    engine::Ref<engine::Object> find(std::string_view path) const;
    /// The component on or below the object.
    template <class T>
    engine::Ref<T> get(std::string_view path) const {
        const auto found = find(path)->getInChildren<T>(engine::Search::includeInactive);
        if (!found) fail(fmt::format("\"{}\" has no {}", path, typeid(T).name()));
        return found;
    }
    /// Active, and not faded out by a canvas group.
    bool isShown(std::string_view path) const;
    /// Whether a press could reach it now: nothing covers it and, if it is a control, it is interactable.
    bool canPress(std::string_view path) const;
    /// Where it can be pressed or, failing that, its middle; in screen pixels.
    engine::Vec2 positionOf(std::string_view path) const;
    /// The texts shown on and below the object, one to a line.
    std::string textOf(std::string_view path) const;
    /// Every text that is shown, one to a line.
    std::string shownText() const;
    bool shows(std::string_view fragment) const { return shownText().find(fragment) != std::string::npos; }

    /// The names of the clips started since the last call.
    std::vector<std::string> takeSounds();
    /// Whether the clip is among those that `takeSounds` would give.
    bool heard(std::string_view clip) const;
    /// Whether the clip can be heard now.
    bool hears(std::string_view clip) const;
    engine::Rumble rumble() const;
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    /// Draws the frame into `build/screenshots/<name>.png`.
    void screenshot(const std::string& name);

    // Pointing, with the hand in use: touch at first. Each runs the frames it takes.

    /// The gamepad is plugged in when it is first used.
    void use(Hand newHand) { hand = newHand; }
    /// Waits until the object can be pressed and presses are taken, and taps it.
    void tap(std::string_view path);
    /// Taps whatever is there, once presses are taken.
    void tapAt(engine::Vec2 position);
    /// Presses at once, even while presses are refused.
    void pressAt(engine::Vec2 position);
    void moveTo(engine::Vec2 position);
    void release();
    /// Presses the object, moves by so many pixels, comes to rest and lets go.
    void drag(std::string_view path, engine::Vec2 by);
    /// Drags the object's scroll view until the object can be pressed.
    void scrollTo(std::string_view path);

    // Particular devices.

    /// Two fingers either side of the object go from one distance to another.
    void pinch(std::string_view path, float fromPixels, float toPixels);
    /// With the mouse over the object; positive is away from the player.
    void turnWheel(std::string_view path, float notches);
    void type(const std::string& text);
    void type(engine::EditCommand command);
    /// Down and up again.
    void press(engine::Key key);
    void press(engine::GamepadButton button);
    /// Until it is held at another value; 0 lets go. Triggers take the values between. A key that edits text, such as
    /// Backspace, also types its edit, for a text field that has the keyboard.
    void hold(engine::Key key, bool isDown = true);
    void hold(engine::GamepadButton button, float value = 1);
    void tilt(engine::GamepadStick stick, engine::Vec2 direction);
    void plugGamepad(bool isPluggedIn = true);
    /// Any event of a device, followed by one frame.
    void send(engine::DeviceEvent event);

private:
    void launch(engine::DateTime now);
    void requireScene(const std::string& scene) const;
    [[noreturn]] void fail(const std::string& why) const;
    void waitUntilPressable(std::string_view path);
    void steerTo(engine::Vec2 position);
    void dragFrom(engine::Vec2 from, engine::Vec2 by);

    tools::TemporaryFolder folder;
    std::vector<std::string> errors;
    engine::LogSink formerSink;
    std::optional<engine::Application> application;
    Hand hand = Hand::touch;
    std::optional<engine::Vec2> finger;  ///< Where it is while it is down.
};

}  // namespace Kelvara::tolvane

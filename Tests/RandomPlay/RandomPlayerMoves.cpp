/*
 * Carries out the random player's moves as input to the game, with the dice settling where, how
 * long and how often. Some go through the game's own helpers, while others push raw events to the
 * devices, so that several fall into one frame. Several moves now and then leave a finger, key or
 * stick held on purpose, and later moves then run against it until letGo() brings everything up.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Render/Renderer.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Tests/RandomPlay/RandomPlayer.h"

namespace Kelvara::tolvane {

using namespace engine;

namespace {
// Shared by useAnotherFinger() and letGo(), which has to cancel the very touch that the other
// began.
constexpr int otherFinger = 7;
}

/// Several taps, each on the frame after the last, and all aimed before the first has changed anything.
void RandomPlayer::tapInHaste() {
    // With two spots for two to four taps, the same one is often hit twice running and the other
    // cuts in between.
    const Vec2 spots[] = {aim(), aim()};
    for (int taps = 2 + dice.below(3); taps > 0; --taps) {
        game.pressAt(dice.among(spots));
        game.release();
    }
}

void RandomPlayer::tapByGamepad() {
    // Without this manager there is no cursor for the gamepad to steer.
    if (!VirtualMouseManager::instance) return;
    letGo();
    game.use(Hand::gamepad);
    // A cursor that gets stuck throws; catching that here lets the lines below run, so that the
    // usual hand comes back. `hand` itself is never changed.
    tryPointing([this] { tap(); });
    letGo();
    game.use(hand);
}

/// Half the time, something else happens before the pointer lets go.
void RandomPlayer::drag() {
    const float longestStep = dice.among({10.0F, 80.0F});
    Vec2 position = aim();
    const Vec2 step = anyDirection() * longestStep;
    game.pressAt(position);
    // From 0 to 11 steps, each up to 10 or 80 along either axis. With none, the press simply stays
    // where it began.
    for (int steps = dice.below(12); steps > 0; --steps) game.moveTo(position += step);
    if (dice.oneIn(2)) {
        (this->*dice.among({&RandomPlayer::pressButton, &RandomPlayer::pressKey, &RandomPlayer::minimise,
                            &RandomPlayer::useAnotherFinger, &RandomPlayer::waitBriefly, &RandomPlayer::waitLong}))();
    }
    game.release();
}

/// Circles with the pointer down, as one winds a reel or turns a knob.
void RandomPlayer::crank() {
    const Vec2 middle = aim();
    const float radius = dice.between(20, 150);
    const float radiansPerFrame = dice.between(-0.6F, 0.6F);
    game.pressAt(middle);
    // The first move jumps from the middle out to the rim. Counting down only reverses the turn,
    // whose sign is random anyway; at 0.6 radians a step, 199 steps make about 19 turns.
    for (int frame = dice.below(200); frame > 0; --frame) {
        const float angle = radiansPerFrame * static_cast<float>(frame);
        game.moveTo(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    game.release();
}

void RandomPlayer::useAnotherFinger() {
    game.send(TouchEvent{otherFinger, TouchPhase::Began, aim()});
    if (dice.oneIn(2)) game.send(TouchEvent{otherFinger, TouchPhase::Moved, anywhere()});
    // One time in four the finger stays down, to be cancelled by a later letGo().
    if (dice.oneIn(4)) return;
    game.send(TouchEvent{otherFinger, dice.among({TouchPhase::Ended, TouchPhase::Canceled}), aim()});
}

void RandomPlayer::turnWheel() {
    // The pointer goes to a target first, so that the wheel turns over something.
    game.send(MouseMoveEvent{aim()});
    game.send(WheelEvent{anyDirection() * dice.among({1.0F, 50.0F})});
}

/// Several controls go down in one frame, and usually come up together in the next.
void RandomPlayer::mash() {
    // An earlier unplug() may have taken the gamepad away.
    game.plugGamepad();
    Devices& devices = service<Devices>();
    devices.push(MouseMoveEvent{aim()});
    for (int controls = 2 + dice.below(3); controls > 0; --controls) {
        // All four candidates are built before one is drawn, so each control uses up the same
        // number of throws whichever wins. South has an entry of its own and so comes up far more
        // often than other buttons.
        devices.push(dice.among<DeviceEvent>(
            {GamepadButtonEvent{dice.any<GamepadButton>(), 1}, GamepadButtonEvent{GamepadButton::South, 1},
             KeyEvent{dice.any<Key>(), true}, MouseButtonEvent{dice.any<MouseButton>(), true}}));
    }
    game.run();
    // One time in four the controls stay down into the moves that follow.
    if (!dice.oneIn(4)) letGo();
}

void RandomPlayer::tiltStick() {
    const auto stick = dice.any<GamepadStick>();
    game.tilt(stick, anyDirection());
    waitBriefly();
    if (!dice.oneIn(4)) game.tilt(stick, {});
}

void RandomPlayer::type() {
    // Among these are markup with a line break, a UTF-8 sequence cut short and a text of 300
    // letters, to try input that a field may not expect.
    const auto text = dice.among<std::string>({"a@b.cd", "1234", "手紙😀", "<b>\n", "\xE3\x81", std::string(300, 'W')});
    game.machine.clipboard = text;
    // Draws from the first command up to and including Escape; one declared after it would never
    // come up.
    const auto command = static_cast<EditCommand>(dice.below(static_cast<int>(EditCommand::Escape) + 1));
    game.send(
        dice.among<DeviceEvent>({Keystroke{EditCommand::Insert, text}, Keystroke{command}, CompositionEvent{text}}));
}

void RandomPlayer::letGo() {
    Devices& devices = service<Devices>();
    // Releases go out for every key and button, held or not, since nothing here records which are
    // down.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) devices.push(KeyEvent{static_cast<Key>(key), false});
    for (int button = 0; button < static_cast<int>(GamepadButton::Count); ++button)
        devices.push(GamepadButtonEvent{static_cast<GamepadButton>(button), 0});
    for (const auto stick : {GamepadStick::Left, GamepadStick::Right}) devices.push(GamepadStickEvent{stick, {}});
    for (const auto button : {MouseButton::Left, MouseButton::Right}) devices.push(MouseButtonEvent{button, false});
    game.send(TouchEvent{otherFinger, TouchPhase::Canceled, {}});
}

void RandomPlayer::waitBriefly() { game.run(1 + dice.below(30)); }

void RandomPlayer::waitLong() { game.wait(dice.between(1, 5)); }

/// One frame takes seconds, or no time at all.
void RandomPlayer::stall() {
    // A reference into the clock, so the exchange below changes the length of the very next frame.
    // The cast throws if the clock in service is not a simulated one.
    double& frameSeconds = dynamic_cast<SimulatedClock&>(service<Clock>()).frameSeconds;
    const double usual = std::exchange(frameSeconds, dice.among({0.0, 0.5, 70.0}));
    game.run();
    frameSeconds = usual;
}

void RandomPlayer::resize() {
    const auto [width, height] = dice.among<std::pair<int, int>>(
        {{1920, 1080}, {1280, 720}, {1024, 768}, {3440, 1440}, {720, 1280}, {320, 180}, {1, 1}});
    game.resize(width, height);
    // The one-pixel window is only passed through, while the other sizes last until the next
    // resize or goToTitle().
    if (width == 1) game.resize(1920, 1080);
}

/// The options do this too, but here it also happens while a message or a list is showing.
void RandomPlayer::changeLanguage() {
    using enum SystemLanguage;
    Universe::setLanguage(dice.among({Japanese, English, French, ChineseSimplified, ChineseTraditional}));
}

void RandomPlayer::draw() { service<Renderer>().compose(); }

}  // namespace Kelvara::tolvane

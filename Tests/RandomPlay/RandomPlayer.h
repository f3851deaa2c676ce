#pragma once

#include <map>

#include "Tests/RandomPlay/Dice.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {

/// Plays without understanding anything: mostly taps what can be tapped, the less familiar the likelier, and in
/// between does whatever else a player and a machine can do to a game. Throws as soon as the game logs an error.
class RandomPlayer {
public:
    /// With `isTelling`, it prints each move.
    RandomPlayer(Game& game, std::uint64_t seed, bool isTelling);

    std::vector<std::string_view> fairComplaints;  ///< Fragments of the errors that the game has cause to log.

    void play(int frames);
    /// Lets go of everything and, with the pointer alone, gets the controls back and leaves for the title. Throws when that
    /// takes longer than anything in the game does.
    void goToTitle();

private:
    struct Move {
        const char* name;
        int weight;
        void (RandomPlayer::*make)();
    };
    static const Move moves[];

    void make(const Move& move);
    void tell(std::string_view what) const;
    void requireNoErrors();

    /// Somewhere on something that takes presses; anywhere when nothing does.
    engine::Vec2 aim();
    float& reluctanceFor(const engine::Object& target);
    engine::Vec2 anywhere();
    engine::Vec2 anyDirection();

    void tap() { game.tapAt(aim()); }
    void tapAnywhere() { game.tapAt(anywhere()); }
    void tapInHaste();
    void tapByGamepad();
    void drag();
    void crank();
    void useAnotherFinger();
    void turnWheel();
    void pressKey() { game.press(dice.any<engine::Key>()); }
    void pressButton() { game.press(dice.any<engine::GamepadButton>()); }
    void mash();
    void tiltStick();
    void type();
    void letGo();
    void changeHands() { game.use(hand = dice.among({Hand::touch, Hand::mouse})); }
    void unplug() { game.plugGamepad(false); }
    void waitBriefly();
    void waitLong();
    void stall();
    void minimise() { game.minimiseBriefly(); }
    void resize();
    void changeLanguage();
    void draw();

    bool isAtTitle() const;
    bool canMoveOn() const;
    void tapUntil(std::string_view what, bool (RandomPlayer::*isDone)() const, std::span<const char* const> waysOut);

    Game& game;
    Dice dice;
    bool isTelling;
    Hand hand = Hand::touch;
    std::map<std::string, float> reluctance;  ///< By path: a whim at first, and rising with every tap.
};

}  // namespace Kelvara::tolvane

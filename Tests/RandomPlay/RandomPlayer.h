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
    /// Lets go of everything and, pointing with any one hand, leaves the stage and then the play. Throws when either
    /// takes ten minutes.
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

    /// Somewhere on a target whose name starts with the first of these that any pressable one does.
    std::optional<engine::Vec2> aimAtFirstOf(std::initializer_list<std::string_view> namePrefixes);
    void tapUntil(std::string_view goal, const std::function<bool()>& isReached,
                  std::initializer_list<std::string_view> waysOut);
    void tryPointing(const std::function<void()>& point);

    Game& game;
    Dice dice;
    bool isTelling;
    Hand hand = Hand::touch;
    std::map<std::string, float> reluctance;  ///< By path: a whim at first, and rising with every tap.
};

}  // namespace Kelvara::tolvane

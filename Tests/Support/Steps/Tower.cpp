/*
 * Enters the tower when the clock allows, copies a number from the telescope's view and turns the
 * safe's knobs to it. The number travels as a text of five digits, and one reader of drum sprites
 * serves both the neighbour's dial and the knobs.
 */
#include "Tests/Support/Steps/Tower.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane::steps {
namespace {

constexpr int drumCount = 5;
constexpr float oneTurn = PlayerDataSet::clockRotationTime;

}  // namespace

void enterTower(Game& game) {
    const auto wayIn = game.find("WayIn");
    game.waitUntil("the clock opens the door", [&] { return wayIn->isActive(); }, oneTurn);
    game.drive("up");
}

void meetClockKeeper(Game& game) {
    talkTo(game, "ClockKeeper");
    watchChapterCard(game);
}

std::string watchNeighbour(Game& game) {
    game.drive("up");
    const auto glint = game.find("Dial/Glint");
    game.waitUntil("the neighbour has set his dial", [&] { return glint->isActive(); }, oneTurn);
    game.tap("Room/Dial");
    const std::string digits = digitsOn(game, "DialPanel/dial");
    game.tap("TelescopeBack");
    game.tap("TelescopeBack");
    game.waitForStage("tower_hall");
    return digits;
}

void dial(Game& game, std::string_view digits) {
    constexpr float secondsToSettle = 0.2F;
    // The digits shown now are what the taps are counted from, so the drums get time to come to
    // rest first.
    game.wait(secondsToSettle);
    const std::string shown = digitsOn(game, "Knob");
    // A tap moves a drum up by one, and 9 goes on to 0. Adding 10 keeps the difference from being
    // negative: from 8 to 3 it is (3 - 8 + 10) % 10 = 5 taps.
    for (int i = 0; i < drumCount; ++i)
        for (int taps = (digits[i] - shown[i] + 10) % 10; taps > 0; --taps) game.tap(fmt::format("Knob{}", i + 1));
    game.tap("OpenKnob");
    game.wait(secondsToSettle);
}

void takeNumberFromBox(Game& game) {
    for (const char* slider : {"Slider1", "Slider3", "Slider4"}) game.tap(slider);
    pickUp(game, "tower_number");
    watchChapterCard(game);
}

// The last character of a sprite's name is taken as its digit.
std::string digitsOn(const Game& game, std::string_view prefix) {
    std::string digits;
    for (int n = 1; n <= drumCount; ++n)
        digits += game.get<engine::SpriteRenderer>(fmt::format("{}{}", prefix, n))->sprite.name().back();
    return digits;
}

}  // namespace Kelvara::tolvane::steps

/*
 * Draws weighted moves at random and makes them until a number of frames has passed, throwing once
 * the game logs an unexpected error or objects and tasks pile up. Most moves point at what aim()
 * picks, guided by the reluctance that each path gathers over the player's life. goToTitle()
 * steers instead: it taps known ways out through tapUntil(), with random taps mixed in for screens
 * that offer none.
 */
#include "Tests/RandomPlay/RandomPlayer.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/Render/Collider.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/PointerEvent.h"
#include "Tests/RandomPlay/Census.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

// The pointers hold only until the game runs on and may destroy an object, so callers turn them
// into positions before they make any move.
std::vector<Object*> shownTargets() {
    std::vector<Object*> targets;
    for (const auto& scene : scenes().all()) {
        for (const auto& top : scene->topObjects()) {
            top->forEachInTree(Search::activeOnly, [&](Object& object) {
                const bool takesPresses =
                    object.peek<Collider>() || object.peek<PressHandler>() || object.peek<DragHandler>();
                if (takesPresses && sight::isShown(object)) targets.push_back(&object);
            });
        }
    }
    return targets;
}

/// Always within reach, these would otherwise keep the player from ever getting far into a stage.
bool isDistraction(std::string_view path) {
    return path.find("LeftPanel") != path.npos || path.find("RightPanel") != path.npos || path.ends_with("SaveAndQuit");
}

}  // namespace

// The weights add up to 1000, so with every move in play a tap has 400 chances in 1000. Adding a
// move or raising a weight makes all the others rarer.
const RandomPlayer::Move RandomPlayer::moves[] = {
    {"tap", 400, &RandomPlayer::tap},
    {"tap anywhere", 30, &RandomPlayer::tapAnywhere},
    {"tap in haste", 50, &RandomPlayer::tapInHaste},
    {"tap by gamepad", 15, &RandomPlayer::tapByGamepad},
    {"drag", 30, &RandomPlayer::drag},
    {"crank", 10, &RandomPlayer::crank},
    {"use another finger", 10, &RandomPlayer::useAnotherFinger},
    {"turn the wheel", 10, &RandomPlayer::turnWheel},
    {"press a key", 25, &RandomPlayer::pressKey},
    {"press a button", 70, &RandomPlayer::pressButton},
    {"mash", 25, &RandomPlayer::mash},
    {"tilt a stick", 15, &RandomPlayer::tiltStick},
    {"type", 10, &RandomPlayer::type},
    {"let go", 40, &RandomPlayer::letGo},
    {"change hands", 15, &RandomPlayer::changeHands},
    {"unplug", 10, &RandomPlayer::unplug},
    {"wait briefly", 150, &RandomPlayer::waitBriefly},
    {"wait long", 15, &RandomPlayer::waitLong},
    {"stall", 10, &RandomPlayer::stall},
    {"minimise", 10, &RandomPlayer::minimise},
    {"resize", 5, &RandomPlayer::resize},
    {"change the language", 5, &RandomPlayer::changeLanguage},
    {"draw", 40, &RandomPlayer::draw},
};

RandomPlayer::RandomPlayer(Game& game, std::uint64_t seed, bool isTelling)
    : game(game), dice(seed), isTelling(isTelling) {
    game.use(hand);
}

void RandomPlayer::play(int frames) {
    constexpr int movesBetweenCounts = 50;
    constexpr int stapleWeight = 100;
    // Leaving out other moves in each sitting gives the rest the chance to get somewhere.
    std::vector<const Move*> lots;
    // With 1 every move joins in, with 2 about half of the lesser ones, with 6 about a sixth. The
    // two of weight 100 or more always do, so the lots are never empty, as among() requires.
    const int rarity = dice.among({1, 2, 6});
    for (const Move& move : moves)
        if (move.weight >= stapleWeight || dice.oneIn(rarity)) lots.insert(lots.end(), move.weight, &move);
    // A move may last many frames, so the last one can run past the end.
    for (const std::int64_t end = Time::frameCount() + frames; Time::frameCount() < end;) {
        make(*dice.among(lots));
        if (dice.oneIn(movesBetweenCounts)) Census::take().requireNoPileUp();
    }
}

void RandomPlayer::make(const Move& move) {
    // Told beforehand, so that the last line printed names the move during which something was
    // thrown.
    tell(move.name);
    (this->*move.make)();
    requireNoErrors();
}

void RandomPlayer::tell(std::string_view what) const {
    if (isTelling) fmt::print(stderr, "{:6} {:14} {}\n", Time::frameCount(), game.stage(), what);
}

void RandomPlayer::requireNoErrors() {
    // An error passes if it contains any one of the fragments; with no fragments listed, each
    // error throws.
    for (const std::string& error : game.takeErrors()) {
        const auto fits = [&](std::string_view fragment) { return error.find(fragment) != error.npos; };
        if (std::ranges::none_of(fairComplaints, fits)) throw std::runtime_error("The game logged: " + error);
    }
}

/// Each target draws a lot, and the lowest that can be pressed wins.
Vec2 RandomPlayer::aim() {
    constexpr float highestLot = 4;
    constexpr float boredomOfATap = 0.3F;
    std::multimap<float, Object*> byLot;
    // A lot lies between 0 and the target's reluctance, so reluctance 0.2 beats 2.0 about 95 times
    // in 100, yet the duller target still gets its turn.
    for (Object* target : shownTargets()) byLot.emplace(dice.between(0, reluctanceFor(*target)), target);
    for (const auto& [lot, target] : byLot) {
        // A distraction of reluctance 80 draws 4 or less about once in 20 times; otherwise it is
        // passed over even if nothing else can be pressed.
        if (lot > highestLot && isDistraction(target->label())) continue;
        if (const std::optional<Vec2> spot = sight::pressPointOf(*target)) {
            // Only the target chosen grows duller; those without a free spot keep their
            // reluctance.
            reluctanceFor(*target) += boredomOfATap;
            tell("  at " + target->label());
            return *spot;
        }
    }
    return anywhere();
}

float& RandomPlayer::reluctanceFor(const Object& target) {
    constexpr float towardsDistractions = 40;
    // Keyed by path, so an object made anew keeps its history and several at one path share it.
    // The whim is thrown only for a new entry, and the reference stays valid while the map grows.
    const auto [entry, isNew] = reluctance.try_emplace(target.label());
    if (isNew)
        entry->second = dice.among({0.2F, 2.0F, 12.0F}) * (isDistraction(entry->first) ? towardsDistractions : 1);
    return entry->second;
}

// The braces fix the order of the two throws, x before y, which parentheses would leave to the
// compiler; a seed could then play differently elsewhere.
Vec2 RandomPlayer::anywhere() { return Screen::size() * Vec2{dice.between(0, 1), dice.between(0, 1)}; }

Vec2 RandomPlayer::anyDirection() { return {dice.between(-1, 1), dice.between(-1, 1)}; }

void RandomPlayer::goToTitle() {
    letGo();
    game.resize(1920, 1080);
    game.use(hand = dice.among({Hand::touch, Hand::mouse, Hand::gamepad}));
    const std::string stage = game.stage();
    // Outside any stage this is reached at once, without a tap.
    tapUntil("another stage", [&] { return stage.empty() || game.stage() != stage; }, {"navi_arrow_", "Close"});
    tapUntil("the title", [&] { return game.canPress("TitleMenu/NewGame"); }, {"SaveAndQuit", "Menu", "Close"});
}

std::optional<Vec2> RandomPlayer::aimAtFirstOf(std::initializer_list<std::string_view> namePrefixes) {
    const std::vector<Object*> targets = shownTargets();
    for (const std::string_view prefix : namePrefixes) {
        std::vector<Vec2> spots;
        for (const Object* target : targets) {
            if (!target->name.starts_with(prefix)) continue;
            if (const std::optional<Vec2> spot = sight::pressPointOf(*target)) spots.push_back(*spot);
        }
        // Earlier prefixes win outright: Menu is tapped only while no SaveAndQuit can be pressed.
        if (!spots.empty()) return dice.among(spots);
    }
    return std::nullopt;
}

void RandomPlayer::tapUntil(std::string_view goal, const std::function<bool()>& isReached,
                            std::initializer_list<std::string_view> waysOut) {
    constexpr double patience = 600;
    constexpr int framesBetweenTaps = 15;
    tell(fmt::format("look for {} by {}", goal, nameOf(hand)));
    // The goal is checked before the time, so a last tap that reaches it still counts.
    for (const double end = Time::now() + patience; !isReached(); game.run(framesBetweenTaps)) {
        if (Time::now() > end)
            throw std::runtime_error(fmt::format("No tap leads to {}. The screen says:\n{}", goal, game.shownText()));
        tryPointing([&] {
            // One round in four ignores the ways out, as does any round that finds none; one in
            // eight of those drags.
            if (const auto way = dice.oneIn(4) ? std::nullopt : aimAtFirstOf(waysOut)) return game.tapAt(*way);
            dice.oneIn(8) ? drag() : tap();  // A hooked fish waits for the lever to move.
        });
        // A throw caught by tryPointing() can skip a move's own release, so everything is let go
        // here.
        letGo();
        // Kept outside tryPointing(), which would swallow this exception too.
        requireNoErrors();
    }
}

/// Some screens rightly keep the gamepad's cursor from going where it is steered.
void RandomPlayer::tryPointing(const std::function<void()>& point) {
    try {
        point();
    } catch (const std::runtime_error& stuck) {
        tell(stuck.what());
    }
}

}  // namespace Kelvara::tolvane

#include "Tests/RandomPlay/Round.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Tests/RandomPlay/RandomPlayer.h"
#include "Tests/RandomPlay/Saves.h"

namespace Kelvara::tolvane {

Round::Round(std::uint64_t seed, int framesPerSitting, bool isTelling)
    : seed(seed), framesPerSitting(framesPerSitting), isTelling(isTelling), dice(seed) {}

std::int64_t Round::framesPlayed() const { return framesOfEarlierLaunches + engine::Time::frameCount(); }

void Round::play() {
    launch();
    const Dice firstLuck = dice;
    beginAnywhere(dice);
    sit(seed);
    switch (static_cast<Sequel>(seed % static_cast<int>(Sequel::Count))) {
        case Sequel::sameAgain: {
            const Census warm = restAtTitle();
            beginAnywhere(dice = firstLuck);
            sit(seed);
            return restAtTitle().requireNoMoreMemoryThan(warm);
        }
        case Sequel::spoiltSave:
            saves::spoil(dice);
            launch();
            beginSpoilt();
            return sit(~seed, {"has an unknown size"});
        case Sequel::continued: launch(); break;
        default: beginAnywhere(dice);
    }
    sit(~seed);
}

void Round::launch() {
    framesOfEarlierLaunches = framesPlayed();
    game.relaunch();
    game.start();
    freshTitle = restAtTitle();
}

void Round::beginAnywhere(Dice& luck) {
    game.open("System");  // For its catalogue.
    const std::string stage = saves::anyStage(luck);
    game.beginIn(stage, 0, saves::anyProgress(luck));
}

void Round::beginSpoilt() {
    game.tap("TitleMenu/Continue");
    game.waitForScene("System");
    game.wait(2);
    GameSystem::moveStage(saves::anyStage(dice), 0);
}

void Round::sit(std::uint64_t sittingSeed, std::vector<std::string_view> fairComplaints) {
    engine::Random::seed(sittingSeed);
    RandomPlayer player(game, sittingSeed, isTelling);
    player.fairComplaints = std::move(fairComplaints);
    player.play(framesPerSitting);
    player.goToTitle();
    restAtTitle().requireNoGrowthSince(freshTitle);
}

Census Round::restAtTitle() {
    constexpr float secondsForSoundsToEnd = 3;
    game.waitUntil("the title takes taps", [&] { return game.canPress("TitleMenu/NewGame"); });
    game.wait(secondsForSoundsToEnd);
    game.takeSounds();
    return Census::take();
}

}  // namespace Kelvara::tolvane

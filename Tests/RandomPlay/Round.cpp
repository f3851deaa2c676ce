/*
 * Plays sittings that are all drawn from one seed, with every start and move depending on the
 * order of the draws. Each launch measures the title afresh, and each sitting ends by comparing
 * the title with that measure, so launch() has to come before the first sit(). A failure leaves
 * play() as an exception, after which the frame count can still be read.
 */
#include "Tests/RandomPlay/Round.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Tests/RandomPlay/RandomPlayer.h"
#include "Tests/RandomPlay/Saves.h"

namespace Kelvara::tolvane {
namespace {

/// Nobody gets to the far bank but by the ship, which then waits there.
void bringShipTo(std::string_view stage) {
    if (stage == "far_bank") PlayDataSet::saveScriptSystemWorkVal("Common_ship_position", 1);
}

}  // namespace

Round::Round(std::uint64_t seed, int framesPerSitting, bool isTelling)
    : seed(seed), framesPerSitting(framesPerSitting), isTelling(isTelling), dice(seed) {}

std::int64_t Round::framesPlayed() const { return framesOfEarlierLaunches + engine::Time::frameCount(); }

void Round::play() {
    launch();
    // Copied before beginAnywhere() draws from the dice, so that a repeat can begin at the very
    // same stage and progress.
    const Dice firstLuck = dice;
    beginAnywhere(dice);
    sit(seed);
    // Seed 6 leaves 2, so the round relaunches and sits again from there. Seed 7 leaves 3 and
    // begins somewhere new without a relaunch.
    switch (static_cast<Sequel>(seed % static_cast<int>(Sequel::Count))) {
        case Sequel::sameAgain: return repeatUntilMemoryIsSteady(firstLuck);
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

/// A cache fills up, but a leak goes on growing.
void Round::repeatUntilMemoryIsSteady(const Dice& firstLuck) {
    constexpr int mostRepeats = 4;
    constexpr std::size_t slackBytes = 64 * 1024;
    for (int repeat = 0; repeat < mostRepeats; ++repeat) {
        const std::size_t before = restAtTitle().heapBytes;
        // The assignment puts the dice back and then passes them on, so each repeat draws the same
        // start.
        beginAnywhere(dice = firstLuck);
        sit(seed);
        // One repeat that adds no more than 65,536 bytes ends the search. Only four in a row that
        // add more count as a leak.
        if (restAtTitle().heapBytes <= before + slackBytes) return;
    }
    throw std::runtime_error("The heap grows each time the same sitting is played.");
}

void Round::launch() {
    // Has to come before relaunch(), since the sum counts on a frame count that starts again with
    // each launch.
    framesOfEarlierLaunches = framesPlayed();
    game.relaunch();
    game.start();
    freshTitle = restAtTitle();
}

void Round::beginAnywhere(Dice& luck) {
    game.open("System");  // For its catalogue.
    const std::string stage = saves::anyStage(luck);
    game.beginIn(stage, 0, saves::anyProgress(luck));
    bringShipTo(stage);
}

void Round::beginSpoilt() {
    game.tap("TitleMenu/Continue");
    game.waitForScene("System");
    game.wait(2);
    const std::string stage = saves::anyStage(dice);
    GameSystem::moveStage(stage, 0);
    bringShipTo(stage);
}

void Round::sit(std::uint64_t sittingSeed, std::vector<std::string_view> fairComplaints) {
    // Engine and player get the same seed. The second sitting passes ~seed, so that its luck
    // differs from the first.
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
    // A sound that is still playing could otherwise pass for something left over.
    game.wait(secondsForSoundsToEnd);
    game.takeSounds();
    return Census::take();
}

}  // namespace Kelvara::tolvane

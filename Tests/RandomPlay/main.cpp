/*
 * Plays one round for each seed, counting up from the first, and turns the failures into the exit
 * status. The words `7 3 2000` play seeds 7, 8 and 9. A failed round does not stop the next, and
 * the line printed before each round is a command that plays that seed alone.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Strings.h"
#include "Tests/RandomPlay/Round.h"

namespace {

constexpr const char* usage = R"(Usage: random_play FIRST_SEED ROUNDS FRAMES_PER_SITTING

A single round prints every move, and a screenshot of its failure goes to build/screenshots.
)";

/// Says whether it passed, and adds to `frames`.
bool playRound(int seed, int framesPerSitting, bool isTelling, std::int64_t& frames) {
    fmt::print(stderr, "random_play {} 1 {}\n", seed, framesPerSitting);  // Beforehand, for a crash leaves no time.
    // Stands outside the try block, because the handler still asks the game for its stage and
    // screenshot.
    Kelvara::tolvane::Round round(seed, framesPerSitting, isTelling);
    bool hasPassed = true;
    try {
        round.play();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Seed {} failed in \"{}\": {}\n", seed, round.game.stage(), failure.what());
        if (isTelling) round.game.screenshot(fmt::format("random_play_{}", seed));
        hasPassed = false;
    }
    frames += round.framesPlayed();
    return hasPassed;
}

}  // namespace

int main(int count, char** words) {
    // A wrong number of words or an unreadable ROUNDS becomes 0, which leads to the usage text.
    const auto number = [&](int index) { return count == 4 ? engine::parseInt(words[index]).value_or(0) : 0; };
    const int firstSeed = number(1), rounds = number(2), framesPerSitting = number(3);
    if (rounds <= 0) {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    // No server's answers would repeat with the seed.
    for (const char* service : {"TOLVANE_BACKEND_TITLE", "TOLVANE_HELPDESK_URL"}) setenv(service, "", 1);

    std::int64_t frames = 0;
    int failures = 0;
    for (int round = 0; round < rounds; ++round)
        failures += playRound(firstSeed + round, framesPerSitting, rounds == 1, frames) ? 0 : 1;
    fmt::print("{} rounds, {} frames, {} failures\n", rounds, frames, failures);
    // A gtest expectation can fail without throwing, and `failures` would not show that.
    return failures == 0 && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE;
}

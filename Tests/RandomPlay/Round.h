#pragma once

#include <cstdint>

#include "Tests/RandomPlay/Census.h"
#include "Tests/RandomPlay/Dice.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {

/// All that one seed stands for: two sittings of the random player on one installation, each of which has to end at
/// the title with nothing left over. The first starts anywhere in the story; the seed's remainder chooses the second.
class Round {
public:
    Round(std::uint64_t seed, int framesPerSitting, bool isTelling);

    /// Throws what went wrong.
    void play();

    std::int64_t framesPlayed() const;
    Game game;

private:
    enum class Sequel { sameAgain, spoiltSave, continued, elsewhere, Count };

    void repeatUntilMemoryIsSteady(const Dice& firstLuck);
    void launch();
    void beginAnywhere(Dice& luck);
    void beginSpoilt();
    void sit(std::uint64_t sittingSeed, std::vector<std::string_view> fairComplaints = {});
    Census restAtTitle();

    std::uint64_t seed;
    int framesPerSitting;
    bool isTelling;
    Dice dice;
    Census freshTitle;
    std::int64_t framesOfEarlierLaunches = 0;
};

}  // namespace Kelvara::tolvane

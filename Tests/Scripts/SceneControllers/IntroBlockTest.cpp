/*
 * Feeds three marked-up texts to IntroBlock::parse and compares the whole list of blocks that
 * comes back.
 */
#include "Scripts/SceneControllers/Main/IntroBlock.h"

#include <gtest/gtest.h>

namespace Kelvara::tolvane {

TEST(IntroBlock, TagsEndTimeAndCentreTheBlocks) {
    // Centring carries over into the next block, as C shows in the second text. In the third,
    // @wsoon still closes its block, with 0 as its number, so @w2 closes an empty one.
    const std::pair<const char*, std::vector<IntroBlock>> cases[]{
        {"A\r\n  B \r@w4\n@msg_c\nC\n@w3.5\n\n", {{"A\nB", 4, false}, {"C", 3.5F, true}}},
        {"A\n@msg_c\nB\n@\nC", {{"A\nB", 0, true}, {"C", 0, true}}},
        {"A\n\nB\n\n@wsoon\n@w2", {{"A\n\nB", 0, false}, {"", 2, false}}},
    };
    for (const auto& [text, blocks] : cases) EXPECT_EQ(IntroBlock::parse(text), blocks) << text;
}

}  // namespace Kelvara::tolvane

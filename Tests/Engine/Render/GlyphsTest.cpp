#include "Engine/Render/Glyphs.h"

#include <gmock/gmock.h>

#include "Tests/Support/Heap.h"

namespace engine {
namespace {

/// The random player leaves out what the atlas says it holds, so that has to be what the heap holds for it, give or
/// take the allocator's bookkeeping. Were it more, a leak could hide behind it; were it less, filling up would look
/// like a leak.
TEST(GlyphsTest, HoldsWhatItSaysAndForgetsAllWhenItsPagesAreFull) {
    constexpr double bookkeeping = 32 * 1024;
    constexpr float largeSize = 96;  // About 25 characters to a page.
    constexpr std::size_t page = 512 * 512;
    constexpr char32_t firstHan = U'\u4E00';
    constexpr int enoughCharacters = 2000;
    const auto before = static_cast<double>(Kelvara::tolvane::heapInUse());
    const auto grown = [&] { return static_cast<double>(Kelvara::tolvane::heapInUse()) - before; };
    {
        Glyphs atlas;
        FontFace* face = &atlas.face(Font::Sans, SystemLanguage::Japanese);
        std::size_t most = 0;
        bool hasForgotten = false;
        for (char32_t code = firstHan; code < firstHan + enoughCharacters && !hasForgotten; ++code) {
            const std::size_t held = atlas.bytes();
            atlas.find({face, code, largeSize, 0});
            ASSERT_NEAR(grown(), static_cast<double>(atlas.bytes()), bookkeeping)
                << "after U+" << std::hex << static_cast<int>(code);
            hasForgotten = atlas.bytes() + page < held;
            most = std::max(most, atlas.bytes());
        }
        ASSERT_TRUE(hasForgotten);
        EXPECT_GT(most, face->bytes() + (Glyphs::mostPages - 1) * page);
        EXPECT_LT(atlas.bytes(), face->bytes() + 2 * page);
    }
    EXPECT_NEAR(grown(), 0, bookkeeping);
}

}  // namespace
}  // namespace engine

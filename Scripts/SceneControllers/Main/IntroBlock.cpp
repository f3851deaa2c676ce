/*
 * Cuts the intro's text into blocks in one pass over its lines, opening a block at the first line
 * after the last one ended, whether that line is text or a tag.
 */
#include "Scripts/SceneControllers/Main/IntroBlock.h"

#include "Engine/Core/Strings.h"
#include "Scripts/UI/Dialogue/MessageMarkup.h"

namespace Kelvara::tolvane {

std::vector<IntroBlock> IntroBlock::parse(std::string_view messageTexts) {
    constexpr std::string_view waitTag = "@w";

    std::vector<IntroBlock> blocks;
    bool isBlockOpen = false;
    for (const std::string& written : linesOf(messageTexts)) {
        // Centring is inherited from the block before. A tag can open a block by itself, so "@w2"
        // right after "@w4.5" gives an empty block: a pause of 2 seconds.
        if (!isBlockOpen) blocks.push_back({.text = "", .isCentered = !blocks.empty() && blocks.back().isCentered});
        IntroBlock& block = blocks.back();
        const std::string_view line = engine::trim(written);
        isBlockOpen = true;
        if (line == "@msg_c") {
            block.isCentered = true;
        } else if (line.starts_with('@')) {
            // A number that cannot be read counts as 0.
            if (line.starts_with(waitTag)) block.seconds = engine::parseFloat(line.substr(waitTag.size())).value_or(0);
            isBlockOpen = false;
        } else {
            block.text.append(line).push_back('\n');
        }
    }
    // Removes the line break after the last line; blank lines between two lines of text stay.
    for (IntroBlock& block : blocks) block.text.resize(engine::trimEnd(block.text).size());
    return blocks;
}

}  // namespace Kelvara::tolvane

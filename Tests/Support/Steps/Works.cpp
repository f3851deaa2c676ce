/*
 * Works the levers, the mixing machine, the light table and the ferry. Mixing turns three slots
 * one after another until each shows its item, and reviving the ink builds on that: it collects
 * the mixture and uses it on the table. Slots are read by the words on screen, so names are looked
 * up in the language the game is set to.
 */
#include "Tests/Support/Steps/Works.h"

#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane::steps {
namespace {

/// Presses Down until the item's name stands in the slot's window.
void turnSlotTo(Game& game, const std::string& slot, std::string_view key) {
    const std::string& name = ItemLibrary::find(Game::itemID(key))->names.textSelect(Universe::Language);
    const auto reel = game.get<ScrollSnapSelector>(slot);
    const auto showsItem = [&] {
        // Labels outside the window also belong to the reel, so the right name is not enough: it
        // must stand less than 150 above or below the reel's own position.
        return std::ranges::any_of(reel->object().getAllInChildren<engine::Text>(), [&](const auto& label) {
            constexpr float halfRow = 150;
            return label->text() == name &&
                   std::abs(label->object().position().y - reel->object().position().y) < halfRow;
        });
    };
    for (int turns = 0; !showsItem(); ++turns) {
        // A reel of four pages gives up after four taps, when it has gone all the way round.
        if (turns == reel->verticalPages) throw std::runtime_error(fmt::format("{} offers no {}", slot, key));
        game.tap(slot + "/Down");
        // The reel needs time to move before the labels' positions are read again.
        game.wait(0.5F);
    }
}

}  // namespace

void throwSteamLevers(Game& game) {
    game.drive("up");
    for (const char* lever : {"Lever1", "Lever2", "BridgeLever"}) game.tap(lever);
    game.drive("back");
}

void mix(Game& game, const std::array<std::string_view, 3>& keys) {
    game.tap("Machine");
    game.wait(0.1F);
    for (std::size_t slot = 0; slot < keys.size(); ++slot)
        turnSlotTo(game, fmt::format("Chemistry/Slot{}", slot + 1), keys[slot]);
    game.tap("Chemistry/Mix");
}

void reviveTheInk(Game& game) {
    mix(game, {"rainwater", "indigo", "alum"});
    pickUp(game, "lab_developer");
    game.drive("east");
    useItemAt(game, "LightTable");
    readOn(game);
    closeItemInfo(game);
    watchChapterCard(game);
}

void crossByFerry(Game& game) {
    // Noted before the tap, because the crossing changes the stage and the destination is still
    // needed afterwards.
    const bool isOutward = game.stage() == "ferry_dock";
    game.tap(isOutward ? "navi_arrow_east" : "navi_arrow_west");
    game.waitForStage(isOutward ? "far_dock" : "ferry_dock");
}

}  // namespace Kelvara::tolvane::steps

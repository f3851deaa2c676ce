/*
 * Goes through five languages, has the caller show its screen in each, and measures the shown
 * texts below "Screens" against their boxes. A text that is too large is reported without ending
 * the round.
 */
#include "Tests/Support/Languages.h"

#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane {

void lookInEveryLanguage(Game& game, std::string_view name, const std::function<void()>& show) {
        using enum engine::SystemLanguage;
        for (const auto& [language, suffix] : {std::pair(ChineseSimplified, ""),
                                               {ChineseTraditional, ""},
                                               {Japanese, "jp"},
                                               {French, "fr"},
                                               {English, "en"}}) {
            Universe::setLanguage(language);
            show();
            game.wait(0.6F);
            for (const auto& text : game.find("Screens")->getAllInChildren<engine::Text>()) {
                if (!sight::isShown(text->object())) continue;
                const engine::Vec2 overflow = text->layout().size() - text->box().size();
                // The worse of the two directions decides, with a tolerance of 1. A layout of 120
                // by 30 in a box of 118 by 40 overflows by 2 and -10, so it fails with 2.
                EXPECT_LE(std::max(overflow.x, overflow.y), 1) << text->label() << ": " << text->text();
            }
            if (*suffix) game.screenshot(fmt::format("{}_{}", name, suffix));
        }
    }

}  // namespace Kelvara::tolvane

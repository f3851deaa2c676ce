/*
 * Narrows the host's language to Japanese, either Chinese script or English, and turns letter
 * spacing effects on for the first three only. One private test decides both, so a language added
 * there changes the fallback and the spacing together.
 */
#include "Scripts/Utils/CommonHelper.h"

#include "Engine/Platform/Host.h"
#include "Engine/UI/LetterSpacing.h"
#include "Scripts/Base/Universe.h"

namespace Kelvara::tolvane {
namespace {

bool isJapaneseOrChinese(engine::SystemLanguage language) {
    using enum engine::SystemLanguage;
    return language == Japanese || language == ChineseSimplified || language == ChineseTraditional;
}

}  // namespace

engine::SystemLanguage CommonHelper::autoLanguageSelect() {
    return supportLanguage(engine::service<engine::Host>().language());
}

engine::SystemLanguage CommonHelper::supportLanguage(engine::SystemLanguage language) {
    return isJapaneseOrChinese(language) ? language : engine::SystemLanguage::English;
}

void CommonHelper::setEnableLetterSpacingByLanguage(const engine::Ref<engine::LetterSpacing>& effect) {
    // An unset effect is skipped, so the list overload may hold empty entries.
    if (effect) effect->setEnabled(isJapaneseOrChinese(Universe::language()));
}

void CommonHelper::setEnableLetterSpacingByLanguage(const std::vector<engine::Ref<engine::LetterSpacing>>& effects) {
    for (const auto& effect : effects) setEnableLetterSpacingByLanguage(effect);
}

}  // namespace Kelvara::tolvane

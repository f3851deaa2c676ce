/*
 * Picks a label's text by language, falling back on English, and builds such a label from a
 * scenario text.
 */
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace Kelvara::tolvane {

MultiLanguageTextDataSet MultiLanguageTextDataSet::from(const TextDataSet& text) {
    // Filled by position, so the order must match the struct's fields.
    return {text.text_jp, text.text_en, text.text_fr, text.text_cn_sm, text.text_cn_tr};
}

// The reference points into this object and must not outlive it.
const std::string& MultiLanguageTextDataSet::textSelect(engine::SystemLanguage language) const {
    const auto orEnglish = [this](const std::string& text) -> const std::string& { return text.empty() ? en : text; };
    switch (language) {
        case engine::SystemLanguage::French: return orEnglish(fr);
        case engine::SystemLanguage::Japanese: return orEnglish(jp);
        case engine::SystemLanguage::ChineseSimplified: return orEnglish(cn_sm);
        case engine::SystemLanguage::ChineseTraditional: return orEnglish(cn_td);
        default: return en;
    }
}

}  // namespace Kelvara::tolvane

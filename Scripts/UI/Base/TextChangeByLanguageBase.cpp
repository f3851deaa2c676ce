/*
 * Holds the text field shared by the language labels and picks the application's title for a
 * system language. Both kinds of Chinese share one title, and a language without a case gets the
 * English one.
 */
#include "Scripts/UI/Base/TextChangeByLanguageBase.h"

namespace Kelvara::tolvane {

void TextChangeByLanguageBase::describe(engine::Fields<TextChangeByLanguageBase>& fields) {
    ENGINE_FIELDS(fields, texts);
    fields.shorthand("texts");
}

std::string_view TextChangeByLanguageBase::getApplicationTitle(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Japanese: return notificationTitle_jp;
        case engine::SystemLanguage::ChineseSimplified:
        case engine::SystemLanguage::ChineseTraditional: return notificationTitle_cn;
        default: return notificationTitle_en;
    }
}

}  // namespace Kelvara::tolvane

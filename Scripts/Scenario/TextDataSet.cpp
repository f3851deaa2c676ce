/*
 * Picks the text for a language by handing the record to MultiLanguageTextDataSet, which makes the
 * choice.
 */
#include "Scripts/Scenario/TextDataSet.h"

#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace Kelvara::tolvane {

std::string TextDataSet::textSelect(engine::SystemLanguage language) const {
    return MultiLanguageTextDataSet::from(*this).textSelect(language);
}

}  // namespace Kelvara::tolvane

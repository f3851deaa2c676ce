#pragma once

#include <string>

#include "Scripts/Scenario/TextDataSet.h"

namespace Kelvara::tolvane {

/// A label's text in its five languages.
struct MultiLanguageTextDataSet {
    std::string jp;
    std::string en;
    std::string fr;
    std::string cn_sm;
    std::string cn_td;

    static MultiLanguageTextDataSet from(const TextDataSet& text);

    /// English stands in for any other language, and for an empty text.
    const std::string& textSelect(engine::SystemLanguage language) const;

    ENGINE_RECORD(jp, en, fr, cn_sm, cn_td)
};

}  // namespace Kelvara::tolvane

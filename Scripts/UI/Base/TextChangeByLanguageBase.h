#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace Kelvara::tolvane {

/// The base of labels that carry their text in all five languages.
class TextChangeByLanguageBase : public engine::Component {
public:
    static void describe(engine::Fields<TextChangeByLanguageBase>& fields);

    static constexpr std::string_view notificationTitle_jp = "TOLVANE";
    static constexpr std::string_view notificationTitle_en = "TOLVANE";
    static constexpr std::string_view notificationTitle_cn = "TOLVANE";

    MultiLanguageTextDataSet texts;

    static std::string_view getApplicationTitle(engine::SystemLanguage language);
    const std::string& textSelect(engine::SystemLanguage language) const { return texts.textSelect(language); }

protected:
    engine::SystemLanguage oldLang = engine::SystemLanguage::English;  ///< The language last shown.
};

}  // namespace Kelvara::tolvane

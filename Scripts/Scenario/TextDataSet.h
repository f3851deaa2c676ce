#pragma once

#include <string>

#include "Engine/Core/Codec.h"
#include "Engine/Platform/SystemLanguage.h"

namespace Kelvara::tolvane {

/// One scenario text in its five languages.
struct TextDataSet {
    std::string id;  ///< Unique within its place.
    std::string text_jp;
    std::string text_en;
    std::string text_cn_sm;
    std::string text_cn_tr;
    std::string text_fr;

    /// English stands in for any other language, and for an empty text.
    std::string textSelect(engine::SystemLanguage language) const;

    void set(const TextDataSet& other) { *this = other; }
    bool operator==(const TextDataSet&) const = default;

    ENGINE_RECORD(id, text_jp, text_en, text_cn_sm, text_cn_tr, text_fr)
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Script/Var.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace Kelvara::tolvane {

ENGINE_ENUM_CLASS(MessageBoxPlaceholderType, str, dir_int, gas_price, dir_str, dir_multi_lang, rnd_multi_lang)

/// What replaces one token of a message. The token is the type's name and the index between double dollars, as in
/// "$$dir_int0$$"; "$$gas_price$$" has no index.
struct MessageBoxPlaceholderTextDataSet {
    int placeholderIndex = 0;
    MessageBoxPlaceholderType placeholderType = MessageBoxPlaceholderType::str;
    engine::StringVar messagePlaceID;  ///< With `messageID`, the scenario text of `str` and `rnd_multi_lang`.
    engine::StringVar messageID;
    engine::IntVar randomIndex = 0;  ///< Which of that text's parts, separated by "|", `rnd_multi_lang` takes.
    engine::IntVar directIntValue;
    engine::StringVar directStrValue;
    MultiLanguageTextDataSet multiLangTextDataSet;

    static MessageBoxPlaceholderTextDataSet ofInt(int index, int value) {
        return {index, MessageBoxPlaceholderType::dir_int, {}, {}, 0, value};
    }
    static MessageBoxPlaceholderTextDataSet ofString(int index, std::string value) {
        return {index, MessageBoxPlaceholderType::dir_str, {}, {}, 0, {}, std::move(value)};
    }
    static MessageBoxPlaceholderTextDataSet ofTexts(int index, MultiLanguageTextDataSet texts) {
        return {index, MessageBoxPlaceholderType::dir_multi_lang, {}, {}, 0, {}, {}, std::move(texts)};
    }

    ENGINE_RECORD(placeholderIndex, placeholderType, messagePlaceID, messageID, randomIndex, directIntValue,
                  directStrValue, multiLangTextDataSet)
};

using MessagePlaceholders = std::vector<MessageBoxPlaceholderTextDataSet>;

}  // namespace Kelvara::tolvane

#pragma once

#include <string_view>

#include "Engine/Scene/Object.h"

namespace Kelvara::tolvane {

struct ItemDataSet;

// An entry of the fishing and trap screens shows one item: its first image is the icon, its localized label the name,
// and every text named "count" the number held.

void showTackle(const engine::Object& entry, const ItemDataSet& item, std::string_view count);

/// Makes another entry beside the hidden `model`, and shows the item in it.
engine::Ref<engine::Object> addTackleEntry(const engine::Ref<engine::Object>& model, const ItemDataSet& item,
                                           std::string_view count);

}  // namespace Kelvara::tolvane

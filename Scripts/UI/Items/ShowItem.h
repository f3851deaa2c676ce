#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
class Image;
}

namespace Kelvara::tolvane {

class UITextChangeByLanguage;
struct ItemDataSet;

/// Puts an item's icon into an image, which is switched off when there is none, and its names into a label.
void showItem(const ItemDataSet& item, engine::Image& icon, UITextChangeByLanguage& name);

/// Adds a shown copy of `rowTemplate` to its list, with the item's icon in its first image and the item's name in its
/// label.
engine::Ref<engine::Object> createItemRow(const engine::Ref<engine::Object>& rowTemplate, const ItemDataSet& item);

}  // namespace Kelvara::tolvane

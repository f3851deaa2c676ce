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

/// Shows an item in a selector's row: its first image is the icon, its label the name, and any text named "count" the
/// count.
void showItemInRow(const engine::Object& row, const ItemDataSet& item, std::string_view count);

/// Adds a row to the list of the hidden `model`, and shows the item in it.
engine::Ref<engine::Object> createItemRow(const engine::Ref<engine::Object>& model, const ItemDataSet& item,
                                          std::string_view count = {});

/// The number held, in plain digits; empty for an item of which only one can be.
std::string heldCountText(const ItemDataSet& item);

}  // namespace Kelvara::tolvane

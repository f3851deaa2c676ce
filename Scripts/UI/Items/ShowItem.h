#pragma once

namespace engine {
class Image;
}

namespace Kelvara::tolvane {

class UITextChangeByLanguage;
struct ItemDataSet;

/// Puts an item's icon into an image, which is switched off when there is none, and its names into a label.
void showItem(const ItemDataSet& item, engine::Image& icon, UITextChangeByLanguage& name);

}  // namespace Kelvara::tolvane

/*
 * Fills item rows and labels for several windows; `createItemRow` builds on `showItemInRow`, and
 * that on `showItem`, so an icon and a name are set the same way in each.
 */
#include "Scripts/UI/Items/ShowItem.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

void showItem(const ItemDataSet& item, engine::Image& icon, UITextChangeByLanguage& name) {
    icon.sprite = ItemLibrary::getIcon(item.icon);
    // Set both ways, so that an image reused for another item comes back on when that one has an
    // icon.
    icon.setEnabled(static_cast<bool>(icon.sprite));
    name.show(item.names);
}

void showItemInRow(const engine::Object& row, const ItemDataSet& item, std::string_view count) {
    showItem(item, *row.getInChildren<engine::Image>(), *row.getInChildren<UITextChangeByLanguage>());
    // Upper and lower case are alike here, and a row without such a text simply shows no count.
    for (const auto& text : row.getAllInChildren<engine::Text>())
        if (engine::toLower(text->object().name) == "count") text->setText(count);
}

engine::Ref<engine::Object> createItemRow(const engine::Ref<engine::Object>& model, const ItemDataSet& item,
                                          std::string_view count) {
    const engine::Ref row = CommonHelper::addRow(model);
    showItemInRow(*row, item, count);
    return row;
}

std::string heldCountText(const ItemDataSet& item) {
    // Counts of zero are written out as "0"; only a `stackMax` of 1 gives an empty text.
    return item.stackMax == 1 ? "" : std::to_string(BelongingDataSet::getItemCount(currentPlay().Items, item.id));
}

}  // namespace Kelvara::tolvane

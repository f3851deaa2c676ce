#include "Scripts/UI/Items/ShowItem.h"

#include "Engine/UI/Image.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"

namespace Kelvara::tolvane {

void showItem(const ItemDataSet& item, engine::Image& icon, UITextChangeByLanguage& name) {
    icon.sprite = ItemLibrary::getIcon(item.icon);
    icon.setEnabled(static_cast<bool>(icon.sprite));
    name.show(item.names);
}

engine::Ref<engine::Object> createItemRow(const engine::Ref<engine::Object>& rowTemplate, const ItemDataSet& item) {
    const engine::Ref row = engine::instantiate(rowTemplate, rowTemplate->parent());
    row->setActive(true);
    showItem(item, *row->getInChildren<engine::Image>(), *row->getInChildren<UITextChangeByLanguage>());
    return row;
}

}  // namespace Kelvara::tolvane

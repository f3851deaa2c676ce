/*
 * Fills an entry of a tackle list with an item's icon, names and count, either in place or on a
 * new copy of a model entry.
 */
#include "Scripts/UI/Fishing/TackleEntry.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"

namespace Kelvara::tolvane {

void showTackle(const engine::Object& entry, const ItemDataSet& item, std::string_view count) {
    // Without an icon the entry keeps the picture it already has.
    if (const engine::Sprite icon = ItemLibrary::getIcon(item.icon))
        entry.getInChildren<engine::Image>()->sprite = icon;
    const auto label = entry.getInChildren<UITextChangeByLanguage>();
    label->texts = item.names;
    label->doUpdate(true);
    // Texts are found by object name in any letter case, so renaming that object in the layout
    // leaves the count unset.
    for (const auto& text : entry.getAllInChildren<engine::Text>())
        if (engine::toLower(text->object().name) == "count") text->setText(count);
}

engine::Ref<engine::Object> addTackleEntry(const engine::Ref<engine::Object>& model, const ItemDataSet& item,
                                           std::string_view count) {
    const auto entry = engine::instantiate(model, model->parent());
    // The copy is switched on explicitly, so the model itself can stay hidden in the list.
    entry->setActive(true);
    showTackle(*entry, item, count);
    return entry;
}

}  // namespace Kelvara::tolvane

// What a press on a row of the bag leads to: a trade, the use of a buff, or the item's information.

#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/UIBarter.h"
#include "Scripts/UI/Items/UIItemInfo.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

void Inventory::onClick(int itemID) {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // In a shop a press always means a trade, so buffs and information are out of reach there.
    if (_shopItems) return UIBarter::instance->open(*_shopItems, itemID);
    const ItemDataSet* item = ItemLibrary::find(itemID);
    if (!item) return;
    // The two checks are independent: an item with both a buff and information starts both, and
    // one with neither only clicks.
    if (!item->buffPrefab.empty()) confirmUseItem(*item).forget();
    if (!item->infoImage.empty() || !item->infoPrefab.empty() || !item->musicboxAudioClip.empty())
        UIItemInfo::instance->open(*item).forget();
}

// The item is taken by value because the coroutine outlives the click that started it. `cover`
// lives in the coroutine too, so it lasts through the question. Any answer but 1 leaves the item
// unused.
engine::Task<> Inventory::confirmUseItem(ItemDataSet item) {
    const CoverRequest cover(instanceId());
    const int answer =
        co_await MessageTextBox::instance->tell(confirmUseItem_messagePlaceID, confirmUseItem_messageID,
                                                {MessageBoxPlaceholderTextDataSet::ofTexts(0, item.names)});
    if (answer != 1) co_return;
    GameSystem::instance->addBuff(item.buffPrefab);
    BelongingDataSet::subItem(currentPlay().Items, {item.id, 1});
    // Rebuilds after the subtraction, so the row shows one less or disappears.
    updateItems();
}

}  // namespace Kelvara::tolvane

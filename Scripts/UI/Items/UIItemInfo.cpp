/*
 * Shows one page at a time for an item and keeps the caller waiting until that page has closed.
 * Opening first closes the page before it, then picks between the item's own page, its picture and
 * its tune. Whichever it is goes through show(), which creates the page, records it in _iic and
 * opens the frame. open() reads _iic straight afterwards to learn whether anything was shown, and
 * close() clears it.
 */
#include "Scripts/UI/Items/UIItemInfo.h"

#include "Engine/UI/Box.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/ItemInfoContents.h"
#include "Scripts/UI/Items/MusicBoxPlayer.h"

namespace Kelvara::tolvane {
namespace {
constexpr float pictureScale = 2.25F;
}

ENGINE_COMPONENT(UIItemInfo);

engine::Task<> UIItemInfo::open(ItemDataSet itemData, bool isPickup) {
    close();
    engine::Task<> pageClosed = showPageOf(itemData, isPickup);
    const engine::Ref page = _iic;
    if (!page) co_return;
    // Runs however the wait ends. If another open() has meanwhile put its own page in _iic, only
    // this call's page is destroyed and the frame stays up for the newer one. The page is tested
    // again because it may have been destroyed during the wait.
    const engine::Defer putAway([this, page] {
        if (!page) return;
        if (page == _iic) close();
        page->object().destroy();
    });
    co_await pageClosed;
}

// _iic is emptied before the page is closed, so that the clean-up in open(), woken by that
// closing, no longer takes the page for the current one and does not call back into here.
void UIItemInfo::close() {
    if (const engine::Ref page = std::exchange(_iic, nullptr); page && page->isOpen) page->close();
    closeFrame();
}

// The first match decides, with no falling back: an own page whose name is not in the library
// shows nothing, even if the item has a picture.
engine::Task<> UIItemInfo::showPageOf(const ItemDataSet& item, bool isPickup) {
    const bool hasTune = !item.musicboxAudioClip.empty();
    if (!item.infoPrefab.empty() && (isPickup || !hasTune)) return showOwnPage(item.infoPrefab);
    if (!item.infoImage.empty()) return showPicture(item, isPickup);
    if (hasTune) return playTune(item.musicboxAudioClip, item.id == GateKeeper::configuration().noizeID);
    return {};
}

template <class Page>
engine::Ref<Page> UIItemInfo::show(const engine::Template& page) {
    const engine::Ref made = engine::instantiate(page, &object())->get<Page>();
    _iic = made;
    openFrame();
    coverWhileOpen();  // Or the shoulders that turn the pages would hop to the side panels as well.
    // A page of the bag stays with the bag.
    if (!Inventory::instance || !Inventory::instance->isOpen) closeWithStage(&UIItemInfo::close);
    return made;
}

engine::Task<> UIItemInfo::showOwnPage(const std::string& templateName) {
    const engine::Template page = ItemLibrary::instance->infoPrefabList.getDic().valueOr(templateName, {});
    return page ? show<ItemInfoContents>(page)->closeWait() : engine::Task<>();
}

engine::Task<> UIItemInfo::showPicture(const ItemDataSet& item, bool isPickup) {
    // Looked up before the view is created, so a missing picture leaves no empty page or open
    // frame behind.
    const engine::Sprite sprite = ItemLibrary::getInfoSprite(item.infoImage);
    if (!sprite) return {};
    const engine::Ref view = show<ItemInfoContents>(ItemLibrary::instance->infoViewPrefab);
    const engine::Ref image = view->pages.at(0)->getInChildren<engine::Image>();
    image->sprite = sprite;
    image->box().setSize(sprite.size() * pictureScale);
    // What has just been got is named while it is shown; the message that follows says where it went.
    if (isPickup) {
        const engine::Ref caption = view->object().child("Caption");
        caption->setActive(true);
        caption->child("Name")->get<UITextChangeByLanguage>()->show(item.names);
    }
    return view->closeWait();
}

engine::Task<> UIItemInfo::playTune(std::string clipName, bool isNoize) {
    co_await show<MusicBoxPlayer>(ItemLibrary::instance->musicboxPrefab)->closeWait(std::move(clipName), isNoize);
}

}  // namespace Kelvara::tolvane

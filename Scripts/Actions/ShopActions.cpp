// The actions that open a shop and the workshop's screen.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Items/BodMod.h"
#include "Scripts/UI/Items/Inventory.h"

namespace Kelvara::tolvane {
namespace {

/// Lists a shop's trades in the bag, and finishes when the player closes it. Without a list it only sends its event.
class Tolvane_Shop_Open final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_Shop_Open>& fields) {
        ENGINE_FIELDS(fields, shopItemsJson, finishEvent);
    }

private:
    void enter() override {
        if (!Inventory::instance) return;
        if (!shopItemsJson) return send(finishEvent);
        Inventory::instance->open(loadFishingItems());
        shopPanelSequence(Inventory::instance).forget();
    }

    ShopItemList loadFishingItems() const {
        return GateKeeper::readTable<ShopItemList>(shopItemsJson, GateKeeper::configuration().sijPath);
    }

    engine::Task<> shopPanelSequence(engine::Ref<Inventory> bag) {
        const CoverRequest cover(bag->instanceId());
        co_await engine::waitUntil([&] { return !bag->isOpen; }, bag);
        send(finishEvent);
        finish();
    }

    engine::TextAsset shopItemsJson;
    engine::ScriptEvent finishEvent;
};

/// Finishes when the player closes the screen. It covers the side panels under the bag's key, as a shop does.
class Tolvane_BodMod_Open final : public TaskAction<BodMod, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_BodMod_Open>& fields) { ENGINE_FIELDS(fields, finishEvent); }

private:
    engine::Task<> run() override {
        BodMod::instance->open();
        return shopPanelSequence(Inventory::instance);
    }

    engine::Task<> shopPanelSequence(engine::Ref<Inventory> bag) {
        const CoverRequest cover(bag->instanceId());
        co_await engine::waitUntil([] { return !BodMod::instance || !BodMod::instance->isOpen; }, bag);
    }
};

ENGINE_ACTION(Tolvane_Shop_Open);
ENGINE_ACTION(Tolvane_BodMod_Open);

}  // namespace
}  // namespace Kelvara::tolvane

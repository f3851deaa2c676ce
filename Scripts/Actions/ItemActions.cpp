// The actions that give, take and ask after items.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/UIItemInfo.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::IntVar, engine::ScriptEvent, engine::StringVar;

/// Whether the catalogue has the item. If not, the log says which action asked.
bool isInCatalogue(int itemID, const engine::Action& action, std::string_view family = "Tolvane_Play_Item_Count") {
    if (ItemLibrary::find(itemID)) return true;
    // Callers that name no family are logged under the default one; the display name then tells
    // which action asked.
    engine::logError("{} Error : {} : ItemID is not found in ItemLibrary.", family, action.displayName());
    return false;
}

// Reads the current play's items afresh on each call, so a check that runs every frame notices
// items gained or lost meanwhile.
int heldCount(int itemID) { return BelongingDataSet::getItemCount(currentPlay().Items, itemID); }

// An item unknown to the catalogue is logged and not added, but the action finishes all the same,
// since the base class does that after `run`.
class Tolvane_Play_Item_Add final : public ImmediateAction<GameSystem, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_Play_Item_Add>& fields) { ENGINE_FIELDS(fields, itemID, count); }

private:
    void run() override {
        if (isInCatalogue(itemID.value(), *this))
            BelongingDataSet::addItem(currentPlay().Items, {itemID.value(), count.value()});
    }

    IntVar itemID, count;
};

// Treats an unknown item as `Tolvane_Play_Item_Add` does. What happens when fewer are held than
// `count` is settled in `subItem`, which is handed `isForceRemove` for that call.
class Tolvane_Play_Item_Sub final : public ImmediateAction<GameSystem, WhenAbsent::finish> {
public:
    static void describe(engine::Fields<Tolvane_Play_Item_Sub>& fields) {
        ENGINE_FIELDS(fields, itemID, count, isForceRemove);
    }

private:
    void run() override {
        if (isInCatalogue(itemID.value(), *this))
            BelongingDataSet::subItem(currentPlay().Items, {itemID.value(), count.value()}, isForceRemove.value());
    }

    IntVar itemID, count;
    BoolVar isForceRemove;
};

/// Compares the number held with `count`.
class Tolvane_Play_Item_Count final : public CheckAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Item_Count>& fields) {
        ENGINE_FIELDS(fields, itemID, count, equal, lessThan, greaterThan, everyFrame);
    }

private:
    std::string errorCheck() const override {
        // One event is enough, as a script may care about a single outcome; only a lack of all
        // three is reported.
        return equal.isSet() || lessThan.isSet() || greaterThan.isSet() ? "" : "Action sends no events!";
    }
    void check() override {
        // An unknown item is no outcome at all, rather than a count of zero: none of the events is
        // sent.
        if (!isInCatalogue(itemID.value(), *this)) return;
        const auto order = heldCount(itemID.value()) <=> count.value();
        // With 3 held, a `count` of 5 sends `lessThan`, 3 sends `equal` and 2 sends `greaterThan`.
        // With `everyFrame` the event is sent again at each check.
        send(order < 0 ? lessThan : order > 0 ? greaterThan : equal);
    }

    IntVar itemID = 0, count = 0;
    ScriptEvent equal, lessThan, greaterThan;
};

/// Sends `thanEvent` when all, or any, of the items are held. Only a miss in mode All keeps it checking.
class Tolvane_Play_Item_Having_Check final : public CheckAction {
public:
    enum class HaveingType { All, Any };

    static void describe(engine::Fields<Tolvane_Play_Item_Having_Check>& fields);

private:
    // Stops at the first item that decides the outcome. With items 4 and 7 listed and only 7 held,
    // mode All sends `elseEvent` at 4, while mode Any passes over 4 and sends `thanEvent` at 7.
    void check() override {
        const bool needsAll = haveingType == HaveingType::All;
        for (const IntVar& itemID : itemIDs) {
            // Ends the action without an event. The items are tried in order, so one that decides
            // the outcome before the unknown one is reached still sends its event.
            if (!isInCatalogue(itemID.value(), *this)) return finish();
            const bool isHeld = heldCount(itemID.value()) > 0;
            // Uses `send` and not `conclude`, so that with `everyFrame` the action can try again
            // on the next frame.
            if (needsAll && !isHeld) return send(elseEvent);
            if (!needsAll && isHeld) return conclude(thanEvent);
        }
        // Reached when no item decided: in mode All every item is held, in mode Any none is. An
        // empty list therefore sends `thanEvent` for All and `elseEvent` for Any.
        conclude(needsAll ? thanEvent : elseEvent);
    }
    void conclude(const ScriptEvent& event) {
        send(event);
        finish();
    }

    HaveingType haveingType = HaveingType::All;
    std::vector<IntVar> itemIDs;
    ScriptEvent thanEvent, elseEvent;
};

using HaveingType = Tolvane_Play_Item_Having_Check::HaveingType;
// Has to come before the `describe` functions that list a field of this type, which is why the one
// below is defined outside its class.
ENGINE_ENUM(HaveingType, All, Any)

void Tolvane_Play_Item_Having_Check::describe(engine::Fields<Tolvane_Play_Item_Having_Check>& fields) {
    ENGINE_FIELDS(fields, haveingType, itemIDs, thanEvent, elseEvent, everyFrame);
}

/// Sends `thanEvent` when all, or any, of the pickups have been taken.
class Tolvane_Play_Item_Pickuped_Check final : public CheckAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Item_Pickuped_Check>& fields) {
        ENGINE_FIELDS(fields, haveingType, pickupIDs, thanEvent, elseEvent, everyFrame);
    }

private:
    void check() override {
        // A list that was never given sends nothing. One that is given but empty is still judged:
        // `all_of` is then true and `any_of` false.
        if (!pickupIDs) return;
        const auto isTaken = [](const StringVar& id) { return isListed(currentPlay().pickupedIDs, id.value()); };
        const bool holds = haveingType == HaveingType::All ? std::ranges::all_of(*pickupIDs, isTaken)
                                                           : std::ranges::any_of(*pickupIDs, isTaken);
        // Unlike `Tolvane_Play_Item_Having_Check`, this never finishes by itself, so with
        // `everyFrame` it goes on sending after a success too.
        send(holds ? thanEvent : elseEvent);
    }

    HaveingType haveingType = HaveingType::All;
    std::optional<std::vector<StringVar>> pickupIDs;
    ScriptEvent thanEvent, elseEvent;
};

/// Shows the item's information. Once that is closed it sends its event or, having none, finishes.
class Tolvane_Play_Item_InfoDisp final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_Play_Item_InfoDisp>& fields) {
        ENGINE_FIELDS(fields, itemID, finishEvent);
    }

private:
    // Not a `TaskAction`, because that would both send the event and finish, where this does one
    // or the other.
    void enter() override { show().forget(); }
    engine::Task<> show() {
        // Here the action neither sends nor finishes, so its state waits for some other event.
        if (!GameSystem::instance || !isInCatalogue(itemID.value(), *this, "Tolvane_Play_Item_InfoDisp")) co_return;
        // The check above has just found this item, so the result can be dereferenced.
        co_await UIItemInfo::instance->open(*ItemLibrary::find(itemID.value()));
        if (finishEvent.isSet())
            send(finishEvent);
        else
            finish();
    }

    IntVar itemID;
    ScriptEvent finishEvent;
};

ENGINE_ACTION(Tolvane_Play_Item_InfoDisp);
ENGINE_ACTION(Tolvane_Play_Item_Add);
ENGINE_ACTION(Tolvane_Play_Item_Sub);
ENGINE_ACTION(Tolvane_Play_Item_Count);
ENGINE_ACTION(Tolvane_Play_Item_Having_Check);
ENGINE_ACTION(Tolvane_Play_Item_Pickuped_Check);

}  // namespace
}  // namespace Kelvara::tolvane

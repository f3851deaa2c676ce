// The actions that change the Yome's closeness and show its meter.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/YomeFeedItemSelectorManager.h"
#include "Scripts/UI/Overlays/UIYomeCloseness.h"

namespace Kelvara::tolvane {
namespace {

using FeedingAction = ImmediateAction<YomeFeedItemSelectorManager, WhenAbsent::finish>;
using MeterAction = ImmediateAction<UIYomeCloseness, WhenAbsent::finish>;

// Changes only the score. The level is brought up to date by a separate action,
// Tolvane_Yome_Update_Closeness, so a script can add several scores before it updates once.
class Tolvane_Yome_FeedScore_Add final : public FeedingAction {
public:
    static void describe(engine::Fields<Tolvane_Yome_FeedScore_Add>& fields) { ENGINE_FIELDS(fields, addScore); }

private:
    // `instance` needs no test here, because FeedingAction names the same class as the one that
    // must be present for `run`.
    void run() override { YomeFeedItemSelectorManager::instance->addFeedScore(addScore.value()); }

    engine::IntVar addScore = 0;
};

class Tolvane_Yome_Update_Closeness final : public FeedingAction {
    void run() override { YomeFeedItemSelectorManager::instance->updateLevel(); }
};

class Tolvane_Yome_UICloseness_Open final : public MeterAction {
    void run() override {
        // The base class answers for the meter alone, so the hub needs a test of its own. Without
        // a hub the meter stays as it is.
        if (GameSystem::instance) UIYomeCloseness::instance->open();
    }
};

class Tolvane_Yome_UICloseness_Close final : public MeterAction {
    void run() override {
        // The same condition as for opening, so that both actions do nothing without a hub.
        if (GameSystem::instance) UIYomeCloseness::instance->close();
    }
};

ENGINE_ACTION(Tolvane_Yome_FeedScore_Add);
ENGINE_ACTION(Tolvane_Yome_Update_Closeness);
ENGINE_ACTION(Tolvane_Yome_UICloseness_Open);
ENGINE_ACTION(Tolvane_Yome_UICloseness_Close);

}  // namespace
}  // namespace Kelvara::tolvane

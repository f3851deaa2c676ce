#include <map>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/UI/Dialogue/UIMessageMemory.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using enum engine::GamepadButton;
using engine::Object;
using engine::Ref;

class DPad : public Play {
protected:
    DPad() { game.use(Hand::gamepad); }

    /// Unset when the cursor is on none.
    static Ref<Object> controlUnderCursor() {
        const VirtualMouseManager& cursor = *VirtualMouseManager::instance;
        Ref<Object> under;
        CommonHelper::PointerIsOverUI(*cursor.object().getInParents<engine::Canvas>(), cursor.getPosition(), under);
        return under;
    }

    /// Keeps its direction while it meets new controls, and leaves known ones in each direction by turns. Every step
    /// must end on a control of the screen, and every control of it, in view or not, must be met.
    void expectToReachAllOf(std::string_view path) {
        constexpr std::array directions{DpadDown, DpadRight, DpadUp, DpadLeft};
        constexpr int mostSteps = 1500;
        game.wait(0.5F);
        const Ref<Object> screen = game.find(path);
        std::map<const Object*, std::string> unmet;
        for (const auto& control : screen->getAllInChildren<engine::Selectable>())
            if (control->isInteractable()) unmet[&control->object()] = control->object().label();
        ASSERT_FALSE(unmet.empty()) << path;

        std::map<const Object*, std::size_t> departures;
        std::optional<engine::GamepadButton> onward;
        for (int step = 0; step < mostSteps && !unmet.empty(); ++step) {
            const Ref<Object> from = controlUnderCursor();
            const auto direction = onward ? *onward : directions[departures[from.get()]++ % directions.size()];
            game.press(direction);
            const Ref<Object> to = controlUnderCursor();
            ASSERT_TRUE(to && to->isBelow(*screen)) << "lost after " << (from ? from->label() : "the first step");
            onward = unmet.erase(to.get()) > 0 ? std::optional(direction) : std::nullopt;
        }
        for (const auto& [control, label] : unmet) ADD_FAILURE() << label << " cannot be reached";
    }
};

TEST_F(DPad, ReachesEveryTabAndRowOfTheBag) {
    game.continueIn("market");
    fillTheBag(game);
    game.tap("LeftPanel/Bag");
    expectToReachAllOf("Screens/Bag");
    game.tap("Tabs/fishing");
    expectToReachAllOf("Screens/Bag");
    tapInBag(game, "angler_notes");
    expectToReachAllOf("ItemInfo");
    game.tap("ItemInfo/Next");
    expectToReachAllOf("ItemInfo");
}

TEST_F(DPad, ReachesEveryRowOfAShopAndItsTradeWindow) {
    game.continueIn("market", 3);
    game.tap("Grocer");
    readOn(game);
    expectToReachAllOf("Screens/Bag");
    tapRow(game, "oil");
    expectToReachAllOf("Screens/Trade");
    game.press(South);
    tapRow(game, "trap_xl");
    expectToReachAllOf("Screens/Trade");
}

TEST_F(DPad, ReachesEverySpeakerOfTheLog) {
    game.continueIn("loft");
    for (const auto& row : GateKeeper::readTable<std::vector<MessageMemoryDataSet>>(
             UIMessageMemory::instance->messageMemoryJson, GateKeeper::configuration().mmjPath))
        game.play().messageMemorys.push_back(row.messagePlaceID + '|' + row.messageID);
    game.tap("RightPanel/Log");
    expectToReachAllOf("MessageLog");
}

TEST_F(DPad, ReachesAllOfTheWorkshopAndItsOffer) {
    game.continueIn(
        "workshop", 0,
        {.items = {{"rivets", 1}, {"cushion", 1}}, .variables = {{"workshop|met", 1}}, .globals = {{"Stage", 1}}});
    askMechanicFor(game, 1);
    expectToReachAllOf("Coachwork");
    game.tap("Body2");
    expectToReachAllOf("Offer");
}

TEST_F(DPad, ReachesAllOfTheSelector) {
    game.continueIn("use_points");
    game.tap("Socket");
    expectToReachAllOf("ItemSelector");
}

TEST_F(DPad, ReachesAllOfThePicker) {
    game.continueIn("loft");
    fillTheBag(game);
    game.tap("Dish");
    expectToReachAllOf("Picker/Cells");
}

TEST_F(DPad, ReachesAllOfTheChemistryMachine) {
    game.continueIn("dye_lab");
    fillTheBag(game);
    game.tap("Machine");
    expectToReachAllOf("Chemistry");
}

TEST_F(DPad, ReachesAllOfTheSlotsAndTheStatus) {
    game.continueIn("home_desk");
    game.tap("Typewriter");
    expectToReachAllOf("SaveSlots");
    game.press(South);
    game.tap("LeftPanel/Status");
    expectToReachAllOf("StatusPanel");
}

TEST_F(DPad, HeldDownItRunsToTheEndOfARackAndBack) {
    game.continueIn("market");
    fillTheBag(game);
    tapInBag(game, "pole");
    game.press(South);
    const auto rows = game.find("Racks/fishing")->getAllInChildren<engine::Selectable>();
    game.hold(DpadDown);
    game.wait(5);
    game.hold(DpadDown, 0);
    EXPECT_EQ(controlUnderCursor(), &rows.back()->object());
    for (std::size_t step = 1; step < rows.size(); ++step) game.press(DpadUp);
    EXPECT_EQ(controlUnderCursor(), &rows.front()->object());
}

}  // namespace
}  // namespace Kelvara::tolvane

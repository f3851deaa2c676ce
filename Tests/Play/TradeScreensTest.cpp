/*
 * Brings up the screens for trading, choosing and reading with enough in them to fill their texts,
 * and takes their pictures, mostly in every language. The tests state no expectations of their
 * own: they lead to a screen and hand it to lookInEveryLanguage or screenshot under a name.
 */
#include "Tests/Support/Languages.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

class TradeScreens : public Play {
protected:
    void back() { game.press(engine::GamepadButton::South); }
};

TEST_F(TradeScreens, TheWorkshopsTextsFit) {
    game.continueIn("workshop", 0,
                    {.items = {{"rivets", 1}},
                     .variables = {{"workshop|met", 1}},
                     .globals = {{"Stage", 1}, {"ReserveTank", 2}, {"Bogie", 2}}});
    game.screenshot("workshop");
    steps::askMechanicFor(game, 1);
    lookInEveryLanguage(game, "coachwork");
    game.tap("Body2");
    lookInEveryLanguage(game, "coachwork_offer");
}

TEST_F(TradeScreens, ThePumpsTextsFit) {
    game.continueIn("quay", 0, {.variables = {{"quay|attendant_met", 1}}, .globals = {{"Closeness", 1}}, .gas = 2});
    game.drive("east");
    game.screenshot("pump");
    game.tap("Attendant");
    // The callback answers the offer with the first choice and asks again, so that the offer is
    // put up anew between looks.
    lookInEveryLanguage(game, "pump_offer", [this] {
        steps::choose(game, 0);
        game.tap("Attendant");
    });
    // The second choice accepts the offer and leads on to the filling, which the taps on the port
    // then carry forward.
    steps::choose(game, 1);
    for (int tap = 0; tap < 2; ++tap) {
        game.wait(1);
        game.tapAt(game.positionOf("Port"));
    }
    game.wait(1);
    game.screenshot("pump_filling");
}

TEST_F(TradeScreens, TheSelectorsTextsFit) {
    game.continueIn("use_points");
    game.tap("Socket");
    lookInEveryLanguage(game, "selector");
    // The first selector has to be closed before the next one can be opened from the stage.
    back();
    game.tap("Vault");
    lookInEveryLanguage(game, "selector_empty");
}

TEST_F(TradeScreens, ThePickersAndTheLogsTextsFit) {
    game.continueIn("loft", 0,
                    {.items = {{"bait_key", 99}, {"frog_small", 2}, {"frog_gold", 1}, {"crab_big", 12}},
                     .globals = {{"feedScore", 18}}});
    lookInEveryLanguage(game, "loft");
    game.tap("Dish");
    lookInEveryLanguage(game, "picker");
    back();
    game.tap("RightPanel/Log");
    lookInEveryLanguage(game, "log_empty");

    // Written into the play while the empty log is still open. The callback below closes and
    // reopens the log, so that it is built again from these entries.
    game.play().messageMemorys = {"workshop|mechanic_hello", "gas_station|attendant_hello", "market|collector_hello",
                                  "yome|yome_hello",         "home_desk|postmaster_hello",  "workshop|gilding"};
    lookInEveryLanguage(game, "log", [this] {
        back();
        game.tap("RightPanel/Log");
    });
}

}  // namespace
}  // namespace Kelvara::tolvane

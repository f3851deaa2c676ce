/*
 * Checks which object hears of a press, and in what order, when things of the stage and buttons of
 * the interface are tapped, slid over, covered or touched by several fingers. A Witness opens the
 * scene and listens to the crate, the barrel and the bag, adding a line to its journal for each
 * event. Tests act through the game, then take the journal and compare it with the exact sequence.
 * Some tests are repeated for each kind of pointing device.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/UI/Base/ButtonEx.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/UIInputlBlocker.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Opens the scene and writes down what its things are told.
class Witness {
public:
    explicit Witness(Game& game) {
        game.open("controls");
        for (const std::string name : {"Crate", "Barrel"}) {
            const auto receiver = game.get<TapReciever>(name);
            watch(receiver->m_onPointerDown, name + " down");
            watch(receiver->m_onPointerUpAsMe, name + " tap");
            watch(receiver->m_onPointerUp, name + " up");
            watch(receiver->m_onPointerUpOutside, name + " outside");
        }
        watch(game.get<Button>("Bag")->onClick, "Bag click");
    }

    void watch(Event<>& event, const std::string& entry) {
        // The listener keeps a pointer to this Witness, so the object has to stay where it was
        // built while it listens.
        event.listen(&lifetime, [this, entry] { journal.push_back(entry); });
    }
    // Empties the journal as well, so each expectation sees only what happened since the one
    // before.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

private:
    std::vector<std::string> journal;
    // Declared last and so destroyed first, before the journal that the listeners write to.
    Lifetime lifetime;
};

void slide(Game& game, Vec2 from, Vec2 to) {
    game.pressAt(from);
    game.moveTo(to);
    game.release();
}

TEST_P(PlayByEveryHand, APressOnTheStageIsATapOnlyIfItEndsWhereItBegan) {
    Witness witness(game);
    for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1024, 768), std::pair(3440, 1440)}) {
        SCOPED_TRACE(width);
        game.resize(width, height);
        // Read again after each resize, as the crate's place in pixels depends on the size of the
        // screen.
        const Vec2 crate = game.positionOf("Crate");

        game.tap("Crate");
        EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate tap", "Crate up"));
        slide(game, crate, crate + Vec2(0, 200));
        // Released over nothing, the press is reported only to the crate, as "outside"; there is
        // neither a tap nor an "up".
        EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate outside"));
        slide(game, crate, game.positionOf("Barrel"));
        // "Up" goes to whatever lies under the release, so the barrel hears it without ever having
        // been pressed.
        EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate outside", "Barrel up"));
        slide(game, crate, game.positionOf("Bag"));
        EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate outside"));
        game.tap("Bag");
        EXPECT_THAT(witness.take(), ElementsAre("Bag click"));
    }
}

TEST_P(PlayByEveryHand, WhatIsCoveredCannotBePressed) {
    Witness witness(game);
    const auto tapBoth = [&] {
        // Taps by position, because a tap by name throws when something covers the target, as the
        // blocker shows below.
        game.tapAt(game.positionOf("Crate"));
        game.tapAt(game.positionOf("Bag"));
        return witness.take();
    };
    {
        const CoverRequest cover(1);
        EXPECT_THAT(tapBoth(), IsEmpty());
    }
    {
        const CoverRequest cover(1, false);
        // With false the cover keeps the bag from being pressed but lets the stage through.
        EXPECT_THAT(tapBoth(), ElementsAre("Crate down", "Crate tap", "Crate up"));
    }
    UIInputlBlocker::setBlocker(true);
    EXPECT_THAT(tapBoth(), IsEmpty());
    EXPECT_THAT([&] { game.tap("Bag"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Canvas/Blocker")));
    UIInputlBlocker::setBlocker(false);
    // Three entries for the crate and one for the bag.
    EXPECT_THAT(tapBoth(), testing::SizeIs(4));
}

TEST_P(PlayByEveryHand, AHeldButtonTellsWhetherThePointerEverLeftIt) {
    Witness witness(game);
    game.get<CanvasGroup>("Menu")->setShown(true);
    const auto held = game.get<ButtonEx>("Held");
    witness.watch(held->buttonExDownEvent, "down");
    witness.watch(held->buttonExUpEvent, "up");
    witness.watch(held->buttonExReleaseEvent, "release");

    game.tap("Held");
    game.pressAt(game.positionOf("Held"));
    game.moveTo(game.positionOf("Crate"));
    game.moveTo(game.positionOf("Held"));
    game.release();
    // The plain tap gives "down" and "up". The press that left and came back gives "down" and
    // "release", although it too ended on the button.
    EXPECT_THAT(witness.take(), ElementsAre("down", "up", "down", "release"));
}

TEST_F(Play, AMouseLeftOnAButtonHindersNeitherFingerNorGamepad) {
    Witness witness(game);
    for (const Hand hand : {Hand::touch, Hand::gamepad}) {
        game.send(MouseMoveEvent{game.positionOf("Bag")});
        game.use(hand);
        game.tap("Crate");
        EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate tap", "Crate up")) << nameOf(hand);
    }
}

TEST_F(Play, OnlyTheFirstFingerPresses) {
    Witness witness(game);
    game.pressAt(game.positionOf("Crate"));
    // The crate is still pressed, so this finger is tracked but presses nothing. Its lift must not
    // click the bag either, even though the first finger has gone by then.
    game.send(TouchEvent{5, TouchPhase::Began, game.positionOf("Bag")});
    EXPECT_THAT(InputController::touches, testing::SizeIs(2));
    game.release();
    game.run();
    game.send(TouchEvent{5, TouchPhase::Ended, game.positionOf("Bag")});
    EXPECT_THAT(witness.take(), ElementsAre("Crate down", "Crate tap", "Crate up"));

    game.pinch("Barrel", 20, 220);
    game.run();
    // Only one of the two pinching fingers counts as a press, and it ends away from the barrel, so
    // there is no tap.
    EXPECT_THAT(witness.take(), ElementsAre("Barrel down", "Barrel outside"));
    EXPECT_THAT(InputController::touches, IsEmpty());
}

TEST_F(Play, ClicksShorterThanAFrameAllLandWhereTheyWereMade) {
    Witness witness(game);
    Devices& devices = service<Devices>();
    for (const char* name : {"Crate", "Bag"}) {
        // Everything is queued with no frame in between. A state read once a frame would miss the
        // clicks, and a position read late would put the crate's click on the bag.
        devices.push(MouseMoveEvent{game.positionOf(name)});
        devices.push(MouseButtonEvent{MouseButton::Left, true});
        devices.push(MouseButtonEvent{MouseButton::Left, false});
    }
    for (const char* name : {"Bag", "Bag"}) {
        devices.push(TouchEvent{7, TouchPhase::Began, game.positionOf(name)});
        devices.push(TouchEvent{7, TouchPhase::Ended, game.positionOf(name)});
    }
    game.run(10);
    // One bag click comes from the mouse and two from the finger, which uses the same number
    // twice.
    EXPECT_THAT(witness.take(),
                ElementsAre("Crate down", "Crate tap", "Crate up", "Bag click", "Bag click", "Bag click"));
}

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Plays the fishing screens from the choice of bait to the last message, and sets and hauls traps.
 * `landFish` joins the steps of a cast in their order: tackle, cast, bite, fight and message. In
 * the fight, `LeverHand` turns a wanted lever position into one frame of dragging, stick or
 * triggers, while the state of the catch is read from `UIFishing::instance`.
 */
#include "Tests/Support/Steps/Fishing.h"

#include <cmath>
#include <deque>

#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane::steps {

using engine::GamepadButton, engine::GamepadStick, engine::Vec2;

namespace {

constexpr float aimedLoad = 0.5F;
constexpr float handStep = 2.0F / 60;
constexpr int reactionFrames = 15;
constexpr float strike = 0.15F;
constexpr int framesToTakeLoad = 24;  ///< Until then the needle does not show all of the pull.
constexpr int mostCasts = 20;

/// How far the needle is up its scale, from -1 to 1.
float needle() {
    // A `y` equal to `min` gives 1. With a `min` of -80, a `y` of -40 gives 0.5 and one of 80
    // gives -1.
    return UIFishing::instance->tentionArrow->localPosition().y / UIFishing::instance->arrowPosYMinMax.min;
}

float lever() { return UIFishing::instance->leverDraggable->value; }

/// The player's hold on the lever.
class LeverHand {
public:
    // Both ends of the lever's way are looked up once, so the winch must be on the screen when the
    // hand is made. A drag starts here and lasts until `letGo`.
    LeverHand(Game& game, Grip grip)
        : game(game), grip(grip), rest(game.positionOf("Winch/Lever")), top(game.positionOf("Winch/Top")) {
        if (grip == Grip::drag) game.pressAt(rest);
    }

    /// Takes one frame.
    void moveTowards(float wanted) {
        const float gap = wanted - lever();
        // Gaps below about 0.023 count as none, which keeps the stick and triggers from swinging
        // about the target. From 0.30 a wanted 0.32 gives 0, and a wanted 0.35 gives 1.
        const float way = std::abs(gap) < handStep * 0.7F ? 0 : std::copysign(1.0F, gap);
        if (grip == Grip::drag) game.moveTo(engine::lerp(rest, top, wanted));
        if (grip == Grip::stick) game.tilt(GamepadStick::Right, {0, way});
        if (grip == Grip::triggers) squeeze(way);
    }

    void letGo() {
        if (grip == Grip::drag)
            game.release();
        else
            moveTowards(lever());
    }

private:
    /// One trigger is released before the other is pressed.
    void squeeze(float way) {
        // A change of direction takes two frames. With 1 squeezed and -1 wanted, the first frame
        // releases the left trigger and the second presses the right one.
        const float moved = squeezed != 0 ? squeezed : way;
        squeezed = moved == way ? way : 0;
        game.hold(moved > 0 ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger, std::abs(squeezed));
    }

    Game& game;
    Grip grip;
    Vec2 rest, top;
    float squeezed = 0;
};

}  // namespace

void chooseTackle(Game& game, std::string_view bait) {
    game.waitUntilShown("Tackle");
    const auto hooks = game.get<ScrollSnapSelector>("Hooks");
    if (hooks->vIndex == hooks->verticalPages - 1) game.tap("Hooks/Down");
    game.tap("Baits/Bait");
    pick(game, bait);
}

void cast(Game& game) {
    game.tap("Tackle/Cast");
    if (UIOption::instance->isOpen) game.tap("Help/Close");
    game.waitUntilShown("Reel");
}

bool awaitBite(Game& game) {
    game.waitUntil("a fish bites",
                   [] { return UIFishing::instance->isHitWaitMode || !UIFishing::instance->isFishing; });
    game.run(reactionFrames);
    // The line may be lost during the reaction time, so the answer is read after it.
    return UIFishing::instance->isFishing;
}

void fight(Game& game, Grip grip) {
    LeverHand hand(game, grip);
    while (UIFishing::instance->isFishing && !UIFishing::instance->isFishLifeMode) hand.moveTowards(strike);
    for (int frame = 0; frame < framesToTakeLoad; ++frame) hand.moveTowards(strike);

    // Filled in advance so that `front` is the pull of 15 frames ago, which gives the hand a
    // player's delay.
    std::deque<float> pulls(reactionFrames, needle() - lever());
    for (float wanted = strike; UIFishing::instance->isFishing; pulls.pop_front()) {
        pulls.push_back(needle() - lever());
        // The needle is taken as lever plus pull, so this steers it towards 0.5. A pull of 0.2
        // asks for a lever at 0.3, approached by at most 0.033 a frame, and a pull of -0.7 asks
        // for 1.2, cut to 1.
        wanted = engine::moveTowards(wanted, std::min(aimedLoad - pulls.front(), 1.0F), handStep);
        hand.moveTowards(wanted);
    }
    hand.letGo();
}

std::string hearOutCast(Game& game) {
    game.waitUntilShown("MessageWindow");
    return readOn(game);
}

std::string landFish(Game& game, std::string_view bait, Grip grip) {
    for (int i = 0; i < mostCasts; ++i) {
        chooseTackle(game, bait);
        cast(game);
        game.takeSounds();
        if (awaitBite(game)) fight(game, grip);
        // The message is read even when nothing bit, because the next cast can't begin before it
        // is gone.
        const std::string said = hearOutCast(game);
        if (game.heard("fish_caught")) return said;
    }
    throw std::runtime_error("No fish was landed");
}

// Fish are landed until the message window asks its question, however many that takes.
void followThePorter(Game& game, Grip grip) {
    game.tap("Fishing");
    while (!game.isShown("MessageWindow/YesNo")) landFish(game, "bait_screw", grip);
    answer(game, true);
    readOn(game);
    game.waitForStage("toy_factory");
}

void setTrap(Game& game) {
    game.tap("Trap");
    answer(game, true);
    game.tap("Setting/Set");
}

void haulTrap(Game& game, bool setsAgain) {
    game.tap("Trap");
    answer(game, true);
    // The second question, whether to set the trap again, is answered only once the bag is closed.
    closeBag(game);
    answer(game, setsAgain);
    if (setsAgain) game.tap("Setting/Set");
}

}  // namespace Kelvara::tolvane::steps

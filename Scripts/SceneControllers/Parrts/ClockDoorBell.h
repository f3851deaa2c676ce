#pragma once

#include <optional>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Utils/MinMaxValue.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace Kelvara::tolvane {

class SpriteAnimation;

/// A door, its own object, that is worked by a clock running on play time. When the hand comes into an open range the
/// door goes, for the rest of the visit, and the hand stops. A bell rings just before.
///
/// Without a door it only switches objects, once, by where the hand stands when it is enabled.
class ClockDoorBell final : public engine::Component {
public:
    struct DoorBellClockOpenDataSet {
        engine::Ref<engine::SpriteMask> openSpriteMask;  ///< Opened over the range, to show it on the dial.
        MinMaxValue openAngle;                           ///< Degrees clockwise from the top.

        ENGINE_RECORD(openSpriteMask, openAngle)
    };
    using Opens = std::vector<DoorBellClockOpenDataSet>;

    struct DoorBellClockOpenByChapter {
        int chapter = 0;
        std::optional<Opens> opens;  ///< Left out, the usual ranges hold; empty, the door stays shut.

        ENGINE_RECORD(chapter, opens)
    };
    using Targets = std::vector<engine::Ref<engine::Object>>;

    static void describe(engine::Fields<ClockDoorBell>& fields);

    float orbitTime = 120;  ///< Seconds for a turn of the hand.
    engine::Ref<engine::SpriteRenderer> hand;
    Opens opens;
    std::vector<DoorBellClockOpenByChapter> opensChapterOverrides;
    engine::Ref<engine::WorldText> trip;  ///< Counts the turns. May be left out.
    engine::Template sePrefab;
    engine::Clip doorOpenClip;
    engine::Clip doorCloseClip;             ///< Sounds when the stage is left.
    engine::Ref<SpriteAnimation> bellAnim;  ///< May be left out.
    Targets openToActiveTargets, openToDeactiveTargets;
    Targets closeStartToActiveTargets, closeStartToDeactiveTargets;  ///< For a visit that begins with the door shut.

    bool isDoorlessMode = false;
    Targets activeByOpenTimeTargets, deactiveByOpenTimeTargets;
    Targets activeByCloseTimeTargets, deactiveByCloseTimeTargets;

    engine::Event<> m_onOpenDoor;

    bool isPreOpen = false;  ///< The bell has started.
    bool isOpen = false;
    float rot = 0;  ///< The hand's angle, from 0 down to -360.
    int tripMax = 99999;
    float bellTime = 0;  ///< Seconds for which the bell rings.

    const Opens& getOpensByChapter() const;
    /// Whether the angle is in an open range. Starts the bell if it will be by the time that has rung.
    bool checkOpen(float angle);
    /// Unless forced, an in-stage tap object is switched by `setUIInactive`, which its stop does not undo.
    static void setTargetsActive(const Targets& targets, bool isActive, bool isForceSetActive);

private:
    void onRead(const engine::Json& values) override;
    void onEnable() override { init(); }
    void onFixedUpdate() override;

    void init();
    void initDoorless();
    void showOpenRanges() const;
    /// Whether the hand is now in an open range.
    bool updateClock();
    void openDoor(bool isOpening);
    void audioPlayAndDestroy(const engine::Clip& clip) const;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <functional>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Player/Waypoint/SegmentSettings.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayerAmination;
class PlayerNaviPoint;
class Waypoints;

/// The cart. It drives along paths, obeys the controllers on their points, and uses gas and ego while it moves.
class Player final : public engine::Component {
public:
    /// A path's points in the order they are driven.
    using Route = std::vector<engine::Ref<engine::Object>>;

    static void describe(engine::Fields<Player>& fields);

    static inline engine::Ref<Player> instance;  ///< Set while the cart is enabled.

    bool initialized = false;  ///< It has been enabled for two fixed steps.
    float speed = 2.2F;        ///< Units a second.
    engine::Clip moveSE;
    engine::Clip turneSE;                                      ///< For the turn on the spot that begins a drive.
    engine::Template seTemplate;                               ///< Plays each of the cart's sounds.
    std::vector<WaypointMoveTogetherDataSet> togetherObjects;  ///< What it is carrying.

    /// Puts the cart at a local position, at the size that suits the depth.
    void setForcePosition(engine::Vec3 newPos);

    /// Turns towards the path, at once if `isForceTurned`, and drives to its far end, where it shows the stop's buttons
    /// and calls back. Ignored while another drive runs.
    void moveTo(engine::Ref<Waypoints> wPoints, bool isForceTurned, std::function<void()> onComleteCallBack = {});
    /// The same, as a task that ends when the cart sets off.
    engine::Task<> moveToLoop(engine::Ref<Waypoints> wPoints, bool isForceTurned,
                              std::function<void()> onComleteCallBack = {});
    /// From the first turn of a drive until its stop's buttons show.
    bool isDriving() const { return driving; }

    /// Whether `nextPoint` is among the points from `index` on.
    static bool checkPointDirection(const Route& waypoints, const engine::Ref<engine::Object>& nextPoint, int index);

private:
    void onRead(const engine::Json& values) override;
    void onEnable() override;
    void onDisable() override { instance = nullptr; }
    engine::Task<> startUp();
    void updateScaleAndSortingLayer();

    // Segment `index` leads from the point before `route[index]` to that point.
    engine::Task<> moveWaypointLoop(float speedAmp, engine::Ref<PlayerNaviPoint> nextNaviPoint,
                                    std::function<void()> onComplete);
    engine::Task<> driveSegments(float speedAmp);
    engine::Task<> driveSegment(int index, float speedAmp);
    engine::Task<> rollTo(engine::Vec3 target, float unitsPerSecond, float gasCostAmp, float egoCostAmp);
    void arrive(const engine::Ref<PlayerNaviPoint>& stop, const std::function<void()>& onComplete);
    /// The last controller of that class which acts on the segment; unset when there is none.
    template <class Controller>
    engine::Ref<Controller> controllerFor(int index) const;

    int directionTo(const engine::Object& point, bool isDepthCounted) const;
    engine::Task<> makeFirstTurn(bool isForceTurned);
    engine::Task<> turnForSegment(int index);
    engine::Task<> turnOnTable(engine::Ref<WaypointTurntableLink> link, int direction, bool isOriginalDirection);

    void attachTogetherObjects(int index);
    /// Puts down what was to be carried as far as the point before `waypoints[index]`.
    void removeTogetherObject(const Route& waypoints, int index);

    /// Unset without a clip or a template.
    engine::Ref<engine::AudioSource> playSE(const engine::Clip& clip);
    static void stopAndDestroySE(engine::Ref<engine::AudioSource>& sound);
    /// Lets a clip stand in for the sound of driving; no clip brings that back.
    void overrideMoveSound(const engine::Clip& clip);

    engine::Ref<PlayerAmination> animation;
    bool driving = false;
    Route route;
    engine::Ref<engine::AudioSource> moveSound;
    engine::Ref<engine::AudioSource> overrideSound;
};

template <class Controller>
engine::Ref<Controller> Player::controllerFor(int index) const {
    engine::Ref<Controller> last;
    for (const auto& controller : route[index - 1]->getAll<Controller>())
        if (checkPointDirection(route, controller->nextPoint, index)) last = controller;
    return last;
}

}  // namespace Kelvara::tolvane

/*
 * Checks how cameras map world points to the screen and how colliders answer a point query. Scenes
 * are given as JSON to stage(), which puts a camera named "Camera" in front of them. The tests
 * then look components up by name and query them, without drawing a picture.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Collider.h"
#include "Tests/Engine/Render/Studio.h"

namespace engine {
namespace {

using CameraTest = Studio;
using ColliderTest = Studio;

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, Vec2(expected)) < 0.01F; }

TEST_F(CameraTest, TheWorldKeepsItsPlaceInTheFrameAtEveryShapeOfScreen) {
    stage(R"({"name": "UICamera", "Camera": 512}, {"name": "Stage", "position": [5, 0], "Camera": 2.4})");
    Camera& world = component<Camera>("Stage");
    // The corner lies (3.2, 2.4) from the Stage camera. At 1920 by 1440 the half height grows to
    // 3.2, so that the width of a 16:9 frame still fits: 1440 / 6.4 gives 225 pixels to a unit,
    // and the corner lands at 960 + 720 and 720 + 540.
    const struct {
        Resolution screen;
        float orthographicSize;
        Vec2 stageCorner;
    } cases[] = {
        {{1920, 1440}, 3.2F, {1680, 1260}}, {{1280, 720}, 2.4F, {1120, 720}}, {{2520, 1080}, 2.4F, {1980, 1080}}};
    for (const auto& [screen, orthographicSize, stageCorner] : cases) {
        Screen::setResolution(screen);
        EXPECT_FLOAT_EQ(world.orthographicSize(), orthographicSize);
        EXPECT_THAT(world.worldToScreen({8.2F, 2.4F}), IsAt(stageCorner));
        EXPECT_THAT(world.screenToWorld(stageCorner), IsAt(Vec2(8.2F, 2.4F)));
        EXPECT_THAT(Camera::forInterface()->worldToViewport({0, 512}), IsAt(Vec2(0.5F, 1)));
        world.setOrthographicSize(orthographicSize);  // Must not spoil the next shape.
    }
}

TEST_F(CameraTest, OnlyRunningCamerasAreListed) {
    stage(R"({"name": "UICamera", "Camera": 512}, {"name": "Second", "Camera": 1})");
    // Leaves Second as the running world camera; once that is destroyed, UICamera still counts in
    // all() but not for forWorld().
    component<Camera>("Camera").setEnabled(false);
    EXPECT_EQ(Camera::forWorld()->object().name, "Second");
    find("Second")->destroyNow();
    EXPECT_FALSE(Camera::forWorld());
    EXPECT_EQ(Camera::all().size(), 1);
}

TEST_F(ColliderTest, APointFindsTheFrontMostShape) {
    // Near has z -1 and is found before High, despite High's sorting order. Plank is turned to
    // stand 4 high and 1 wide. Flipped is 2 units wide with its pivot at the left, so flipping
    // moves it to x 8 to 10. A scale of 0 leaves Flat nothing to hit.
    stage(R"({"name": "Near", "position": [0, 0, -1], "Collider": {"radius": 0.2}},
             {"name": "High", "SpriteRenderer": {"sprite": "test/white", "sortingOrder": 1}, "Collider": {}},
             {"name": "Plank", "rotation": 90, "Collider": [4, 1]},
             {"name": "Flipped", "position": [10, 0], "SpriteRenderer": {"sprite": "test/lost", "flipX": true}, "Collider": {}},
             {"name": "Notched", "position": [20, 0], "Collider": {"points": [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]]}},
             {"name": "Flat", "scale": 0, "position": [30, 0], "Collider": 1})");
    const auto nameAt = [](Vec2 point) { return Collider::at(point) ? Collider::at(point)->object().name : ""; };
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 0}, "Near"},    {{0.4F, 0.4F}, "High"},  {{0, 1.9F}, "Plank"}, {{1.9F, 0}, ""}, {{8.5F, 0.5F}, "Flipped"},
        {{10.5F, 0.5F}, ""}, {{21, 0.5F}, "Notched"}, {{21, 1.5F}, ""},     {{30, 0}, ""}};
    for (const auto& [point, name] : cases) EXPECT_EQ(nameAt(point), name) << point.x << ", " << point.y;

    component<Collider>("Near").setEnabled(false);
    EXPECT_EQ(nameAt({0, 0}), "High");
}

}  // namespace
}  // namespace engine

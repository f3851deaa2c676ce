/*
 * Works out from the scene tree, the cameras and the raycasts what is visible and where a press
 * would land. `objectsAt` turns a path into objects, `areaOf` turns an object into a part of the
 * screen, and `pressPointOf` tries spots in that part with `objectUnder` until one reaches the
 * object. Interface objects are measured through their canvas's camera and stage objects through
 * the world camera. Nothing is stored, so an answer holds only for the current frame.
 */
#include "Tests/Support/Sight.h"

#include "Engine/Core/Strings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Collider.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Kelvara::tolvane::sight {
namespace {

using namespace engine;

// Matches the names from the last to the first while climbing, and lets other objects lie between
// them. For "Menu/List/Row" a row below List, Frame and Menu fits: List is struck off, Frame is
// passed over, and Menu empties the span. Without names everything fits.
bool liesBelow(const Object& object, std::span<const std::string_view> names) {
    for (const Object* above = object.parent(); above && !names.empty(); above = above->parent()) {
        if (above->name == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

bool isSwitchedOff(const Object& object) {
    const auto* control = object.peek<Selectable>();
    return control && !(control->isRunning() && control->isInteractable());
}

/// A press on a control inside a control is the inner one's.
bool reaches(Vec2 position, const Object& object) {
    const Ref<Object> hit = Rect{{}, Screen::size()}.contains(position) ? objectUnder(position) : nullptr;
    // A press on a child counts, such as one on the label of a button.
    if (!hit || (hit != &object && !hit->isBelow(object))) return false;
    return !object.peek<Selectable>() || &hit->getInParents<Selectable>()->object() == &object;
}

}  // namespace

std::vector<Ref<Object>> objectsAt(std::string_view path) {
    std::vector<std::string_view> above = split(path, "/");
    const std::string_view name = above.back();
    above.pop_back();
    std::vector<Ref<Object>> found;
    for (const auto& scene : scenes().all()) {
        for (const auto& top : scene->topObjects()) {
            // Inactive objects are included, so that a caller can tell an inactive object from a
            // missing one.
            top->forEachInTree(Search::includeInactive, [&](Object& object) {
                if (object.name == name && liesBelow(object, above)) found.emplace_back(&object);
            });
        }
    }
    return found;
}

// One transparent group at or above the object hides it, unless a nearer group ignores its
// parents, which ends the climb once its own alpha has passed. Being covered or off the screen
// makes no difference here.
bool isShown(const Object& object) {
    for (const Object* above = &object; above; above = above->parent()) {
        const auto* group = above->peek<CanvasGroup>();
        if (!group || !group->isRunning()) continue;
        if (group->alpha() <= 0) return false;
        if (group->ignoreParentGroups) break;
    }
    return object.isActive();
}

std::vector<std::string> textsIn(const Object& top) {
    std::vector<std::string> texts;
    const auto read = [&](const auto& label, const std::string& text) {
        // The label's own alpha is tested apart from `isShown`, which looks only at groups and
        // activity.
        if (label.isRunning() && !text.empty() && label.alpha() > 0 && isShown(label.object())) texts.push_back(text);
    };
    top.forEachInTree(Search::activeOnly, [&](const Object& object) {
        if (const auto* label = object.peek<Text>()) read(*label, label->text());
        if (const auto* label = object.peek<WorldText>()) read(*label, label->text);
    });
    return texts;
}

Rect areaOf(const Object& object) {
    const Ref<Canvas> canvas = object.getInParents<Canvas>();
    if (const Box* box = object.peek<Box>(); box && canvas) {
        const Rect world = box->worldRect();
        const Vec2 min = canvas->camera->worldToScreen(world.min);
        return {min, canvas->camera->worldToScreen(world.max()) - min};
    }
    const Ref<Camera> camera = Camera::forWorld();
    if (!camera) return {};
    const Ref<Collider> collider = object.getInChildren<Collider>();
    const Vec2 middle = collider ? collider->center() : Vec2(object.position());
    // The area is always two world units wide and high, whatever the collider's size. Around a
    // middle of (3, 1) it runs from (2, 0) to (4, 2) before it is turned into pixels.
    const Vec2 min = camera->worldToScreen(middle - 1.0F);
    return {min, camera->worldToScreen(middle + 1.0F) - min};
}

Rect pictureOf(const Object& object) {
    const Ref<Camera> camera = Camera::forWorld();
    const auto* sprite = object.peek<SpriteRenderer>();
    if (!camera || !sprite) return {};
    const Rect world = boundsOf(sprite->bounds(), object.localToWorld());
    const Vec2 min = camera->worldToScreen(world.min);
    return {min, camera->worldToScreen(world.max()) - min};
}

bool overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max().x && other.min.x < one.max().x && one.min.y < other.max().y &&
           other.min.y < one.max().y;
}

Vec2 middleOf(const Object& object) { return areaOf(object).center(); }

Ref<Object> objectUnder(Vec2 position) {
    std::vector<Ref<Object>> hits;
    service<EventSystem>().raycast(position, hits);
    // The interface comes first: a collider is looked for only where the raycast hits nothing.
    if (!hits.empty()) return hits.front();
    const Ref<Camera> camera = Camera::forWorld();
    const Ref<Collider> collider = camera ? Collider::at(camera->screenToWorld(position)) : nullptr;
    return collider ? &collider->object() : nullptr;
}

std::optional<Vec2> pressPointOf(const Object& object) {
    if (!object.isActive() || isSwitchedOff(object)) return std::nullopt;
    const Rect area = areaOf(object);
    // Something may cover the middle, so up to 25 spots are tried, from the centre outwards in
    // each direction. In an area at (100, 200) of size 40 by 20 the first is (120, 210) and the
    // second (120, 207).
    for (const float across : {0.5F, 0.35F, 0.65F, 0.05F, 0.95F}) {
        for (const float up : {0.5F, 0.35F, 0.65F, 0.05F, 0.95F}) {
            const Vec2 spot = area.min + area.size * Vec2(across, up);
            if (reaches(spot, object)) return spot;
        }
    }
    return std::nullopt;
}

// Asks in the same order as `pressPointOf`, so the first reason given is the one that stopped it.
// It is of use only after that found no spot.
std::string whyNotPressable(const Object& object) {
    if (!object.isActive()) return "is not active";
    if (isSwitchedOff(object)) return "is not interactable";
    if (const Ref<Object> cover = objectUnder(middleOf(object))) return "has " + cover->label() + " at its middle";
    return "takes no presses, or is out of view";
}

}  // namespace Kelvara::tolvane::sight

/*
 * Shows and hides canvas groups and objects, converts between interface coordinates, and tests
 * what a pointer would hit. Conversions into an element's space go through localPoint, which takes
 * a screen position to the world by a camera and then into the element. The hit tests pair
 * raycast, which fills one shared list, with reach, which picks the wanted object from it.
 */
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::Box;
using engine::Camera;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Object;
using engine::Ref;
using engine::Vec2;

/// The objects at a screen position, front to back. The list lasts until the next call.
const std::vector<Ref<Object>>& raycast(Vec2 screenPosition) {
    // One list serves all callers, which spares an allocation for each test but ties raycast to
    // one thread.
    static std::vector<Ref<Object>> raycastResults;
    engine::service<engine::EventSystem>().raycast(screenPosition, raycastResults);
    return raycastResults;
}

/// The first hit that is wanted, provided that only texts lie in front of it.
Ref<Object> reach(const std::vector<Ref<Object>>& hits, auto isWanted) {
    for (const Ref<Object>& hit : hits) {
        // Tested before the text check, so a wanted object that carries a text itself is still
        // found. For a label in front of a button, the label is passed over and the button
        // returned; an image in front ends the search.
        if (isWanted(*hit)) return hit;
        if (hit->peek<engine::Text>() == nullptr) break;
    }
    return {};
}

Vec2 localPoint(const Box& element, Vec2 screenPosition, const Camera& camera) {
    return element.object().localToWorld().inverse().point(camera.screenToWorld(screenPosition));
}

}  // namespace

void CommonHelper::setEnableCanvasGroup(const Ref<CanvasGroup>& group, bool isOn, bool isVisibilityOnly) {
    if (isVisibilityOnly)
        group->setAlpha(isOn ? 1 : 0);
    else
        group->setShown(isOn);
}

void CommonHelper::setEnableInteractableCanvasGroup(const Ref<CanvasGroup>& group, bool isOn) {
    group->interactable = isOn;
    group->blocksRaycasts = isOn;
}

void CommonHelper::setCanvasGroupSettings(const Ref<CanvasGroup>& group, bool isOn, bool ignoreParentGroups) {
    setEnableCanvasGroup(group, isOn);
    group->ignoreParentGroups = ignoreParentGroups;
}

bool CommonHelper::isParentObject(const Object& object, const Object& candidate) { return object.isBelow(candidate); }

void CommonHelper::showOnly(const std::vector<Ref<Object>>& objects, int index) {
    // An index outside the list, such as -1, deactivates them all. Every entry must be set.
    for (int each = 0; const auto& object : objects) object->setActive(each++ == index);
}

Ref<Object> CommonHelper::addRow(const Ref<Object>& model) {
    const Ref<Object> row = engine::instantiate(model, model->parent());
    // The copy of a hidden model starts out hidden too.
    row->setActive(true);
    return row;
}

void CommonHelper::destroyChildObject(const Object& parent) {
    for (const auto& child : parent.children()) child->destroy();
}

void CommonHelper::destroyImmediateChildObject(const Object& parent) {
    // Destroying at once alters the parent's children, so they are gathered before the first one
    // goes. A reference may be unset by its turn, if destroying a later sibling took that child
    // along.
    std::vector<Ref<Object>> children;
    for (const auto& child : parent.children()) children.emplace_back(child.get());
    for (; !children.empty(); children.pop_back()) {
        if (children.back()) children.back()->destroyNow();
    }
}

Vec2 CommonHelper::worldToScreenPosition(const Ref<Camera>& stageCamera, engine::Vec3 worldPosition,
                                         const Ref<Camera>& uiCamera, const Box& element) {
    if (!stageCamera || !uiCamera) return {};
    // The screen links the two cameras: the stage camera gives pixels, and the interface camera
    // turns those into a point in its own world.
    return localPoint(element, stageCamera->worldToScreen(worldPosition), *uiCamera);
}

Vec2 CommonHelper::uiVirtualPositionToRealPosition(const Ref<Canvas>& canvas, Vec2 position) {
    // On a screen 2560 pixels wide with a canvas of 1280 units, x = 100 becomes 200.
    return canvas ? position * engine::Screen::size() / canvas->size() : position;
}

Vec2 CommonHelper::uiWorldPositionToCanvasScreenPosition(const Canvas& canvas, Vec2 worldPosition) {
    // The canvas must have a camera, here and in the functions that build on this one.
    return canvas.camera->worldToScreen(worldPosition);
}

Vec2 CommonHelper::uiWorldPositionToLocalScreenPosition(const Canvas& canvas, const Box& element, Vec2 screenPosition) {
    return localPoint(element, screenPosition, *canvas.camera);
}

Vec2 CommonHelper::uiElementPointerPosition(const Canvas& canvas, const Box& element) {
    return uiWorldPositionToCanvasScreenPosition(canvas, element.worldCenter());
}

Vec2 CommonHelper::getUIElementLocalPosition(const Canvas& /*canvas*/, const Box& element) {
    return element.worldCenter();
}

std::optional<Vec2> CommonHelper::mathScreenPosToUINonePivotLocalPosition(const Box& element, Vec2 screenPosition,
                                                                          const Ref<Camera>& camera) {
    if (!camera) return std::nullopt;
    // The local point is measured from the element's origin. With the rectangle's lower left at
    // (-50, -20), a local (10, 5) becomes (60, 25).
    return localPoint(element, screenPosition, *camera) - element.rect().min;
}

float CommonHelper::screenScaling() {
    const Vec2 scale = engine::Screen::size() / engine::Screen::referenceSize;
    // The smaller ratio lets the whole picture fit: ratios of 2 and 1 give 1.
    return std::min(scale.x, scale.y);
}

int CommonHelper::PointerIsOverUI(const Canvas& canvas, Vec2 position, Ref<Object>& element) {
    // The scale factor turns canvas units into the pixels that raycast expects.
    const std::vector<Ref<Object>>& hits = raycast(position * canvas.scaleFactor());
    element = reach(hits, [](const Object& hit) {
        const auto* control = hit.peek<engine::Selectable>();
        return control != nullptr && control->isInteractable();
    });
    // Counts all hits, texts included, even when no control was reached.
    return static_cast<int>(hits.size());
}

bool CommonHelper::checkUIButtonActive(const Canvas& canvas, const engine::Selectable& button) {
    if (!button.object().isActive() || !button.isInteractable()) return false;
    // Compared by address, so a child of the button lying in front of it, unless it is a text,
    // makes the button count as covered.
    const auto isButton = [&button](const Object& hit) { return &hit == &button.object(); };
    return static_cast<bool>(reach(raycast(uiElementPointerPosition(canvas, button.box())), isButton));
}

bool CommonHelper::checkUIVisible(const Camera& uiCamera, const Box& element) {
    const auto isInView = [&](Vec2 corner) {
        // The x scale serves both axes and rotation is not applied, so this expects an evenly
        // scaled, unturned element.
        const Vec2 world = Vec2(element.object().position()) + corner * element.object().worldScale().x;
        // The view spans 0 to 1 on both axes, so a corner at (0.5, 1.2) is outside.
        return engine::Rect{{0, 0}, {1, 1}}.contains(uiCamera.worldToViewport(world));
    };
    return isInView(element.rect().min) || isInView(element.rect().max());
}

}  // namespace Kelvara::tolvane

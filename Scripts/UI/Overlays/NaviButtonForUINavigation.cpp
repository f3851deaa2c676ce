/*
 * Mirrors the stage's arrows as buttons in the interface and finds the one nearest to the virtual
 * mouse. addNavi enters the arrow and its mirror under one new key, and removeNavi takes both out
 * again, so the two maps hold the same keys. The layer starts hidden; a request shows it only
 * while forceDeactiveLevel is 0.
 */
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Collider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(NaviButtonForUINavigation);

void NaviButtonForUINavigation::describe(engine::Fields<NaviButtonForUINavigation>& fields) {
    fields.field<&NaviButtonForUINavigation::buttonTemplate>("template");
}

void NaviButtonForUINavigation::onWake() {
    instance = this;
    buttonTemplate->setActive(false);
    switchLayer(false);
}

void NaviButtonForUINavigation::switchLayer(bool isOn) { get<engine::CanvasGroup>()->setShown(isOn); }

// The layer is hidden even when the level in force stays as it is. Levels do not add up, the
// highest one stands: after 2 and then 1 the level is 2, a release of 1 changes nothing, and a
// release of 2 sets it to 0.
void NaviButtonForUINavigation::setNavigationDeactive(int deactiveLevel) {
    if (!instance) return;
    instance->switchLayer(false);
    if (deactiveLevel <= instance->forceDeactiveLevel) return;
    instance->forceDeactiveLevel = deactiveLevel;
    instance->isActive = false;
}

void NaviButtonForUINavigation::removeForceNavigationDiactive(int deactiveLevel) {
    if (instance && deactiveLevel >= instance->forceDeactiveLevel) instance->forceDeactiveLevel = 0;
}

void NaviButtonForUINavigation::setNavigationActiveRequest() {
    if (!instance || instance->forceDeactiveLevel != 0) return;
    instance->switchLayer(true);
    instance->isActive = true;
}

void NaviButtonForUINavigation::removeNavigationActiveRequest() {
    if (instance && instance->isActive) instance->switchLayer(false);
}

engine::Ref<engine::Button> NaviButtonForUINavigation::getSelectableItem() const {
    if (buttonDic.empty() || !VirtualMouseManager::instance) return {};
    // The cursor is taken in this layer's own coordinates, since it is compared with the mirrors'
    // anchored positions.
    const engine::Vec2 cursor = VirtualMouseManager::instance->getPositionForUILocal(engine::Box::of(object()));
    const auto distance = [cursor](const auto& entry) {
        return glm::distance(entry.second->box().anchoredPosition(), cursor);
    };
    // The map is not empty here, or the end iterator would be dereferenced. Of two buttons equally
    // near, the one with the lower key wins.
    return std::ranges::min_element(buttonDic, {}, distance)->second;
}

int NaviButtonForUINavigation::addNavi(engine::Component& navi) {
    if (!navi.object().name.starts_with("navi_arrow")) return noKey;
    // Both refusals come before the copy is made, so a refused object leaves no button behind.
    const std::optional<engine::Vec2> position = getNaviScreenPosition(navi);
    const auto collider = navi.object().getInChildren<engine::Collider>();
    if (!position || (collider && !collider->isEnabled())) return noKey;

    const engine::Ref<engine::Object> mirror = engine::instantiate(buttonTemplate, &object());
    mirror->name = navi.object().name;
    engine::Box::of(*mirror).setAnchoredPosition(*position);
    mirror->setActive(true);

    const int key = getNextIndex();
    targetsDic[key] = &navi;
    buttonDic[key] = mirror->get<engine::Button>();
    return key;
}

void NaviButtonForUINavigation::removeNavi(int& index) {
    const auto found = buttonDic.find(index);
    if (found == buttonDic.end()) return;
    // The button may have gone already; its entries are still erased.
    if (found->second) found->second->object().destroy();
    buttonDic.erase(found);
    targetsDic.erase(index);
    index = noKey;
}

std::optional<engine::Vec2> NaviButtonForUINavigation::getNaviScreenPosition(const engine::Component& navi) {
    // The cameras are looked up at first use, and again whenever either reference is unset. If
    // there are several of one kind, the last in the list is taken.
    if (!UICam || !stageCam) {
        for (engine::Camera* camera : engine::Camera::all()) (camera->isInterface() ? UICam : stageCam) = camera;
    }
    if (!UICam || !stageCam) return std::nullopt;
    return CommonHelper::worldToScreenPosition(stageCam, navi.object().position(), UICam, engine::Box::of(object()));
}

// Starting again at 1 avoids signed overflow, which is undefined, and keeps the keys positive, so
// that none equals noKey.
int NaviButtonForUINavigation::getNextIndex() {
    _index = _index == std::numeric_limits<int>::max() ? 1 : _index + 1;
    return _index;
}

}  // namespace Kelvara::tolvane

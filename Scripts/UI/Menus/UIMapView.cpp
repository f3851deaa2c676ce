/*
 * Keeps the map in step with a play. On waking, the children of four root boxes become tables of
 * markers keyed by id, all hidden at first, and a JSON table is read that turns a scene and stop
 * name into a lamp position and a floor. Used places and unlocked areas then switch their markers
 * on, and the marker itself records that a place is known. An arrival goes through updatePoint,
 * which unlocks the area, moves the lamp, picks the floor and ends the blinking. The positions
 * gathered here are without zoom, and the zoom code scales from them.
 */
#include "Scripts/UI/Menus/UIMapView.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Widgets/UndraggableScrollRect.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIMapView);

void UIMapView::describe(engine::Fields<UIMapView>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, scaler, wrapper, closeButton, core, floorNumberText, floors, playerLamp, lampBlink,
                  lampBlinkSpeed, rangeScale, pointDataJson);
    ENGINE_FIELDS(fields, bindouRoot, fishingRoot, areaRoot, partsRoot);
}

void UIMapView::onWake() {
    instance = this;
    MenuPanels::plugIn(UIPanelNames::Map, this, &UIMapView::open, &UIMapView::close);
    closeButton->onClick.listen(this, &UIMapView::close);
    canvas = object().getInParents<engine::Canvas>();
    scroller = get<UndraggableScrollRect>();
    content = scroller->content;
    // Read before the first zoom, since scale 1 means this size; a cell read later would already
    // have a zoom built into it.
    defaultCellSize = scaler->cellSize();
    playerLampPosition = playerLamp->anchoredPosition();

    readPoints();
    bindouDic = collectMarkers(*bindouRoot);
    fishingDic = collectMarkers(*fishingRoot);
    areaDic = collectMarkers(*areaRoot);
    partsDic = collectMarkers(*partsRoot);
    // Comes last because it may redraw the map, which needs the marker tables filled above.
    awaitLayout().forget();
}

void UIMapView::readPoints() {
    const std::string table = pointDataJson.text();
    if (table.empty()) return;
    // Each stop name gets its own copy of the row under a key such as "Town|Gate". A key that
    // comes twice keeps its first row, since emplace does not overwrite.
    for (const auto& point : engine::fromJson<std::vector<MapPointDataSet>>(engine::Json::parse(table)))
        for (const MapPointNameSet& name : point.pointNames) pointDic.emplace(name.key(), point);
}

UIMapView::Markers UIMapView::collectMarkers(const engine::Box& root) {
    Markers markers;
    for (const auto& child : root.object().children()) {
        engine::Box& box = engine::Box::of(*child);
        markers[child->name] = {&box, box.anchoredPosition(), box.sizeDelta()};
        child->setActive(false);
    }
    return markers;
}

void UIMapView::open() {
    // Besides resetting the zoom, this redraws the map, so a lamp position set while the panel was
    // closed shows now.
    UpdateScaling(1);
    core->setActive(GameSystem::instance && BelongingDataSet::contains(currentPlay().Items, coreItemID));
    openFrame();
}

/// Returns how many of the ids have a marker.
int UIMapView::showMarkers(const Markers& markers, const std::vector<std::string>& ids) {
    int count = 0;
    for (const std::string& id : ids) {
        // Ids without a marker are left out of the count: for a, b and c with markers for a and c,
        // the result is 2.
        if (!markers.contains(id)) continue;
        markers.at(id).rectTransform->object().setActive(true);
        ++count;
    }
    return count;
}

void UIMapView::initBindouUsed(const PlayDataSet& play) { bindouUsedCount += showMarkers(bindouDic, play.bindouUsed); }

void UIMapView::initFishingUsed(const PlayDataSet& play) {
    fishingUsedCount += showMarkers(fishingDic, play.fishingUsed);
}

void UIMapView::initAreaUnlocked(const PlayDataSet& play) { showMarkers(areaDic, play.areaUnlocked); }

void UIMapView::usePlace(const Markers& markers, const std::string& id, int& count) {
    if (!markers.contains(id) || markers.at(id).rectTransform->object().isActiveSelf()) return;
    count += showMarkers(markers, {id});
    if (UIAchievement::instance) UIAchievement::instance->onUpdateMapPlace();
}

void UIMapView::unlockArea(const std::string& id) {
    if (id.empty() || !GameSystem::instance || !addOnce(currentPlay().areaUnlocked, id)) return;
    // The area is stored in the play by now, marker or not, but the achievements hear of it only
    // when a marker was shown.
    if (showMarkers(areaDic, {id}) > 0 && UIAchievement::instance) UIAchievement::instance->onUpdateMapPlace();
}

void UIMapView::updatePoint(const std::string& sceneName, const PlayerNaviPoint& point) {
    unlockArea(std::string(engine::trim(point.areaUnlockID)));
    // A stop that is not in the table leaves the lamp and the floor as they were, and the steps
    // after this still run.
    if (const auto spot = pointDic.find(MapPointNameSet{sceneName, point.object().name}.key());
        spot != pointDic.end()) {
        setLampPos(spot->second.lampPos.x, spot->second.lampPos.y);
        updateMapParts();
        updateFloor(spot->second.floorName);
    }
    isLampBlink = false;
    const std::string achievementID(engine::trim(point.setAchievementID));
    if (!achievementID.empty() && GameSystem::instance) currentPlay().setAchievementValue(achievementID, 1);
}

bool UIMapView::checkComplete() const {
    return areaDic.size() == currentPlay().areaUnlocked.size() && std::ssize(fishingDic) == fishingUsedCount &&
           std::ssize(bindouDic) == bindouUsedCount;
}

void UIMapView::updateFloor(const std::string& floorName) {
    currentFloorName = floorName;
    // The number is the floor's place in the list, counted from 1: the second of three floors
    // shows 2. A name that matches none hides them all and leaves the old number in the text.
    for (int number = 1; const auto& floor : floors) {
        floor->setActive(floor->name == currentFloorName);
        if (floor->isActiveSelf()) floorNumberText->setText(std::to_string(number));
        ++number;
    }
}

engine::Task<> UIMapView::lampBlinkLoop() {
    // The exchange returns the former flag, so a start while the flag is set ends here instead of
    // adding a second loop.
    if (std::exchange(isLampBlink, true)) co_return;
    const engine::Ref lamp = playerLamp->get<engine::Image>();
    while (isLampBlink) {
        // The fraction of elapsed blinks is the place in the gradient: at 10.5 seconds and speed
        // 1.2, 12.6 blinks give 0.6.
        lamp->setAlpha(lampBlink.at(static_cast<float>(std::fmod(engine::Time::now() * lampBlinkSpeed, 1.0))).a);
        co_await engine::nextFrame();
    }
    // The loop can end at any point of a blink, so the lamp is made opaque again.
    lamp->setAlpha(1);
}

}  // namespace Kelvara::tolvane

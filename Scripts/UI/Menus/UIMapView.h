#pragma once

#include <map>

#include "Engine/Core/Content.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/Utils/MinMaxValue.h"

namespace engine {
class Box;
class Canvas;
class GridLayout;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayDataSet;
class PlayerNaviPoint;
class UndraggableScrollRect;

/// The map: the areas, trap places and fishing places found so far, and a lamp where the cart is. Two fingers zoom it.
/// It lies on the object of its scroll view.
class UIMapView final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIMapView>& fields);

    struct MapPointNameSet {
        std::string sceneName;
        std::string pointName;

        std::string key() const { return sceneName + '|' + pointName; }
        ENGINE_RECORD(sceneName, pointName)
    };

    /// A row of the map-point table: one spot of the map, and the stops that it stands for.
    struct MapPointDataSet {
        struct Position {
            float x = 0;
            float y = 0;
            ENGINE_RECORD(x, y)
        };
        Position lampPos;  ///< Before zooming.
        std::string floorName;
        std::vector<MapPointNameSet> pointNames;

        ENGINE_RECORD(lampPos, floorName, pointNames)
    };

    static inline engine::Ref<UIMapView> instance;
    static constexpr int coreItemID = 187932507;

    engine::Ref<engine::GridLayout> scaler;  ///< On the scrolled content. The size of its one cell is the zoom.
    engine::Ref<engine::Box> wrapper;        ///< That cell.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Object> core;  ///< Shown while the core item is held.
    engine::Ref<engine::Text> floorNumberText;
    std::vector<engine::Ref<engine::Object>> floors;  ///< From the lowest, each named after its floor.
    engine::Ref<engine::Box> playerLamp;
    engine::Gradient lampBlink;   ///< Its opacity is the lamp's, over one blink.
    float lampBlinkSpeed = 1.2F;  ///< Blinks a second.
    MinMaxValue rangeScale;
    engine::TextAsset pointDataJson;
    engine::Ref<engine::Box> bindouRoot, fishingRoot, areaRoot, partsRoot;  ///< Their children are named by id.

    float scale = 1;
    int bindouUsedCount = 0;
    int fishingUsedCount = 0;

    /// Always without zoom.
    void open();
    void close() { closeFrame(); }

    // These show what a play has found already, and tell nobody.
    void initBindouUsed(const PlayDataSet& play);
    void initFishingUsed(const PlayDataSet& play);
    void initAreaUnlocked(const PlayDataSet& play);

    // A place that has no marker, or whose marker shows already, changes nothing.
    void onUseBindou(const std::string& placeID) { usePlace(bindouDic, placeID, bindouUsedCount); }
    void onUseFishing(const std::string& placeID) { usePlace(fishingDic, placeID, fishingUsedCount); }

    /// The cart has arrived: unlocks the stop's area, moves the lamp there and sets the stop's achievement.
    void updatePoint(const std::string& sceneName, const PlayerNaviPoint& point);
    /// The lamp blinks until the next arrival.
    void onStartMove() { lampBlinkLoop().forget(); }
    /// Whether everything has been found. Any unlocked area counts, even one without a marker.
    bool checkComplete() const;

    void updateFloor(const std::string& floorName);
    /// Before zooming. It shows when the map is next redrawn.
    void setLampPos(float x, float y) { playerLampPosition = {x, y}; }
    /// Zooms about the spot that was last pinched.
    void UpdateScaling(float newScale);
    engine::Ref<engine::Canvas> getUICanvasScaler() const { return canvas; }

private:
    struct MapPartsDataSet {
        engine::Ref<engine::Box> rectTransform;
        engine::Vec2 defaultAnchoredPosition{};
        engine::Vec2 defaultSizeDelta{};
    };
    using Markers = std::map<std::string, MapPartsDataSet>;

    void onWake() override;
    void onFixedUpdate() override;
    void onGamePadNo() override { close(); }

    void readPoints();
    static Markers collectMarkers(const engine::Box& root);
    static int showMarkers(const Markers& markers, const std::vector<std::string>& ids);
    static void usePlace(const Markers& markers, const std::string& id, int& count);
    void unlockArea(const std::string& id);
    engine::Task<> lampBlinkLoop();

    engine::Task<> awaitLayout();
    engine::Vec2 mathNewScaledCenterDelta(float oldScale, float newScale) const;
    void updateMapParts();
    void setPinch(bool isOn);

    std::map<std::string, MapPointDataSet> pointDic;
    Markers bindouDic, fishingDic, areaDic, partsDic;
    std::string currentFloorName;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<UndraggableScrollRect> scroller;
    engine::Ref<engine::Box> content;
    engine::Vec2 defaultCellSize{};
    engine::Vec2 playerLampPosition{};
    engine::Vec2 scalingCenter{};  ///< In the interface's world.
    float max_distance = 0;        ///< How far apart the fingers would be without zoom.
    bool initialized = false;
    bool isPinch = false;
    bool isLampBlink = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Items/BelongingDataSet.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Fishing/FishingFishDataSet.h"
#include "Scripts/UI/Fishing/FishingItemsDataSet.h"
#include "Scripts/UI/Fishing/FishingSpecialFishDataSet.h"
#include "Scripts/UI/Fishing/FishingStrugglePullDataSet.h"

namespace engine {
class Box;
class Image;
}  // namespace engine

namespace Kelvara::tolvane {

class FishingDraggableLever;
class InStageUIBase;
class ScrollSnapSelector;
struct ItemDataSet;

/// How a cast ends: landed, the bite missed, no bite, the line too slack or too tight, or the hook slipped.
ENGINE_ENUM_CLASS(FishingEndStatus, None, Complete, HitFailed, NoneTarget, Barashi, ForceEscaped)

/// One column of the selection panel.
struct UIFishing_UIItemSet {
    engine::Ref<ScrollSnapSelector> scroller;
    engine::Ref<engine::Object> itemTemplate;
    engine::Ref<engine::Object> itemNothing;  ///< The top entry, which stands for no choice.
    engine::Ref<engine::Button> upButton, downButton;

    ENGINE_RECORD(scroller, itemTemplate, itemNothing, upButton, downButton)
};

/// The fishing screen. The player chooses tackle and casts; waits with the lever at rest; strikes when the needle
/// shakes; and winds the fish in while keeping the needle off both ends. Every cast leads back to the choice of tackle.
class UIFishing final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIFishing>& fields);

    static inline engine::Ref<UIFishing> instance;  ///< Set while the screen is enabled.

    static constexpr const char* messagePlaceID = "_Fishing";
    static constexpr const char* caughtMessageID = "caught";
    static constexpr const char* foundItemMessaveID = "foundItem";
    static constexpr const char* escapedMessageID = "escaped";
    static constexpr const char* noStageMessageID = "nostage";
    static constexpr const char* nohitMessageID = "nohit";
    static constexpr const char* lostHookMessageID = "lostHook";
    static constexpr const char* lostBaitMessageID = "lostBait";
    static constexpr float changeFishLifeModeRechargeSpeed = 4.2F;  ///< Life bars a second, after the strike.

    // The selection panel, set in the scene.
    engine::Ref<engine::CanvasGroup> selectPanel;
    engine::Ref<engine::Button> selectPanelOkButton, selectPanelCancelButton, baitButton;
    engine::Ref<engine::Object> baitTemplate, baitNothing;
    std::vector<UIFishing_UIItemSet> uiItemSets;  ///< Hooks, an entry that may be empty for the bait, ground baits.
    engine::TextAsset fishingItems;

    // The cast, set in the scene.
    bool isWinchLeverInverse = false;
    bool isTentionArrowInverse = false;
    std::vector<FishingSpecialFishDataSet> specialFishies;
    std::vector<FishingStrugglePullDataSet> struggles;
    float hitWaitMax = 15;                    ///< The seconds that a cast lasts without a strike.
    float forceEscateWaitTime = 1.2F;         ///< From the strike until a fish that is bound to escape does.
    float winchSpeedMax = 0.2F;               ///< Life bars a second, with the lever fully up.
    std::vector<float> stageToWinchSpeedAmp;  ///< By the cart's body. The winch gives the last.
    engine::Ref<engine::CanvasGroup> fishingPanel;
    engine::Ref<FishingDraggableLever> leverDraggable;
    engine::Ref<engine::Image> lever;
    engine::Ref<engine::Box> lifeBar;
    float lifeBarDefaultHeight = 920;
    engine::Gradient lifeBarColors;
    engine::Ref<engine::Object> tentionArrow;
    engine::Ref<engine::Object> biteSign;  ///< Shown while the needle shakes.
    MinMaxValue arrowPosYMinMax{426, -426};
    engine::Clip startSE, tensionLoopSE, hitSE, completeSE, escapeSE;
    engine::Clip frogBigSE, frogMiddleSE, frogSmallSE, frogInaneSE, frogWangshuiSE;
    engine::Template loopSEPrefab;
    std::string firstHelpDispedKey = "fishing|help";

    // Set by the spot.
    engine::Ref<engine::Object> rod;
    std::vector<FishingFishDataSet> fishAry;

    // Where the cast stands.
    bool isFishing = false;       ///< Every task of a cast ends when this goes off.
    bool isWireMode = false;      ///< From the cast until the strike.
    bool isHitWaitMode = false;   ///< A fish is biting.
    bool isHit = false;           ///< It was struck in time,
    bool isHitFaild = false;      ///< or it was not.
    bool isFishLifeMode = false;  ///< The fight.
    bool isForceEscape = false;   ///< This fish will get away whatever the player does.

    void doOpen();
    /// Closes the screen from any state.
    void doClose();
    /// Ends a special fish's talk. With a stage name, the cart goes there.
    void onFinishSpecialTalk(std::string stageName, int enterExitIndex);

private:
    using Rows = std::vector<const ItemDataSet*>;
    using Entries = std::vector<engine::Ref<engine::Object>>;

    /// All that belongs to one column of the selection panel.
    struct Column {
        const UIFishing_UIItemSet& ui;
        const std::vector<int>& offered;
        std::vector<int>& listed;
        Entries& entries;
        Rows& rows;

        const ItemDataSet* selected() const { return getSelectedItem(*ui.scroller, rows); }
        void clear() const;
        /// Lists what is held, and `alsoListed` whether it is or not. Turns to `selection`, or else to nothing.
        void fill(const ItemDataSet* selection = nullptr, const ItemDataSet* alsoListed = nullptr) const;
    };

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onGamePadNo() override;

    // UIFishing.cpp
    void loadFishingItems();
    void initStrugglePulls();
    void setDeactiveNavi();
    void setReActiveNavi();
    void onOKButton();
    void onCancelButton();
    static engine::Task<> playSE(const engine::Clip& clip);

    // UIFishingTackle.cpp
    Column hookColumn();
    Column groundBaitColumn();
    static const ItemDataSet* getSelectedItem(const ScrollSnapSelector& scroller, const Rows& rows);
    void openSelectPanel();
    void repeatOpenSelectPanel();
    void init();
    void reopen();
    void removeItems_hook() { hookColumn().clear(); }
    void removeItems_groundbait() { groundBaitColumn().clear(); }
    void recreateGroundBiteSelectItems();
    void onUp(std::size_t column);
    void onDown(std::size_t column);
    void openBaitSelectPanel();
    void onBaitSelected(int itemID);
    void selectedBaitUpdate(int itemID);
    void updateSelectPanelOkButtonInteractable();

    // UIFishingCast.cpp
    engine::Task<> doStartFishing();
    void doOpenFishing(bool isSetGroundBait);
    void doCloseFishing();
    void initFishing(bool isSetGroundBait);
    void uiReset();
    void subGroundBait();
    const FishingFishDataSet* checkHit() const;
    bool targetEscapeCheck(const FishingFishDataSet* fish) const;
    const FishingStrugglePullDataSet* targetStruggle() const;
    engine::Task<> leverLoop();
    void awaitBite(float bitePoint, bool isLeverIdle);
    engine::Task<> hitWaitLoop();
    float mathHitWaitTime(const FishingStrugglePullDataSet& pattern) const;
    engine::Task<> willHitAnimTentionArrow();
    void onLeverClick();

    // UIFishingFight.cpp
    /// The line's tension, from 0 to 1, under the fish's pull and the lever together.
    static float tensionUnder(float load) { return engine::clamp01(0.5F - load / 2); }
    float getWinchLeverValue() const;
    static int getModStage();
    float windingFactor() const;
    engine::Task<> changeFishLifeMode();
    engine::Task<> fishStruggleLoop();
    engine::Task<> fishStrugglePullLoop();
    engine::Task<> lifeBarAndWireTentionArrowMainLoop();
    FishingEndStatus judgeFight() const;
    void shakeLever();
    void updateLifeBar();
    void updateLifeBarColor();
    void placeTentionArrow(bool isInverse);
    void resetTentionArrow() { placeTentionArrow(false); }
    void TentionArrowToHomePosition();

    // UIFishingCatch.cpp
    engine::Task<> endFishing(FishingEndStatus status);
    engine::Task<> tellOfEscape(FishingEndStatus status);
    /// False when the fish's talk leads to another stage.
    engine::Task<bool> landFish();
    engine::Task<> talkToSpecialFish(std::string event);
    engine::Task<> bringUpExtraItem();
    engine::Task<> riskBait();
    int getSpecialFishIndex() const;
    engine::Clip frogSoundOf(const ItemDataSet& fish) const;

    FishingItemsDataSet _fishingItems;
    std::map<std::string, FishingStrugglePullDataSet> _struggleDic;
    std::vector<engine::Ref<InStageUIBase>> activeNavibuttons;
    engine::Ref<engine::Image> lifeBarImage;

    std::vector<int> _fishingHookItemIDs, _groundBaitItemIDs;
    Entries _items_hook, _items_groundbait;
    Rows _hookItemDatas, _groundBaitItemDatas;  ///< The first is null, for the nothing entry.
    const ItemDataSet* _selectedHook = nullptr;
    const ItemDataSet* _selectedBait = nullptr;
    const ItemDataSet* _selectedGroundBait = nullptr;
    const ItemDataSet* _currentGroundBait = nullptr;  ///< Already in the water, so not paid for again.

    std::optional<FishingFishDataSet> _targetFishDataSet;
    float _hitWaitingTime = 0;  ///< Counts down from `hitWaitMax`.
    double forceEscapeTime = 0;
    float _fishLife = 0;
    float _fishPull = 0;
    float _wireTention = 0;
    bool isLeverClick = false;
    bool isLeverVibrate = false;
    bool isWillHitAnimTentionArrow = false;
    engine::Tween leverShake;

    std::string specialStageName;
    int specialEnterExitIndex = 0;
    bool isCallback_SpecialTalk = false;
};

}  // namespace Kelvara::tolvane

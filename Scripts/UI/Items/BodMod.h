#pragma once

#include <array>

#include "Engine/Audio/Clip.h"
#include "Engine/Core/Color.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Text;
class TweenAnimation;
}  // namespace engine

namespace Kelvara::tolvane {

class UITextChangeByLanguage;

/// The workshop's screen, where the cart gets its four bodies, in order, and its reserve tanks. An upgrade costs
/// stamps and needs parts, which stay in the bag. It raises the global "Stage" or "ReserveTank" and saves at once.
class BodMod final : public UIPanelBase {
public:
    static void describe(engine::Fields<BodMod>& fields);

    /// One upgrade.
    struct PartsIDSet {
        int stage = 0;         ///< The level that it gives.
        int stamp = 0;         ///< Its price.
        std::vector<int> ids;  ///< The parts it needs. A tank is offered once the first of its parts is held.
        MultiLanguageTextDataSet title;
        std::string explanationMessagePlaceID, explanationMessageID;
        std::string modifiedMessagePlaceID, modifiedMessageID;  ///< Played after a body's upgrade.

        ENGINE_RECORD(stage, stamp, ids, title, explanationMessagePlaceID, explanationMessageID, modifiedMessagePlaceID,
                      modifiedMessageID)
    };

    static constexpr int bodyCount = 4;
    static constexpr int tankCount = 4;
    static constexpr int tankUpgradeStage = -1;  ///< Stands for a tank where a body's number is expected.
    static constexpr int tankEffectIndex = 5;    ///< The bodies' effects are 1 to 4.

    static inline engine::Ref<BodMod> instance;

    std::vector<PartsIDSet> stagePartsList;
    std::vector<PartsIDSet> tankItemIDs;
    MultiLanguageTextDataSet tankCommonTitle;

    engine::Ref<engine::Button> stage1Button, stage2Button, stage3Button, stage4Button, tankButton, closeButton;
    engine::Ref<UITextChangeByLanguage> stage1Label, stage2Label, stage3Label, stage4Label, tankLabel;
    engine::Ref<engine::TweenAnimation> stage1Effect, stage2Effect, stage3Effect, stage4Effect, tankEffect;
    engine::Ref<engine::Object> stage1LampOn, stage2LampOn, stage3LampOn, stage4LampOn;
    engine::Ref<engine::Object> stage1LampOff, stage2LampOff, stage3LampOff, stage4LampOff;
    /// The cart's pictures, one for each level.
    std::vector<engine::Ref<engine::Object>> characterBodMods, characterTanks, characterBogies;

    engine::Ref<engine::CanvasGroup> ModDialog;
    engine::Ref<UITextChangeByLanguage> modDialogTitle;
    engine::Ref<engine::Text> modDialogStamp;
    engine::Color modDialogStampColor{1, 1, 1, 1};
    engine::Color modDialogStampLowColor{1, 0, 0, 1};
    engine::Ref<engine::Button> modDialogExplanationButton, modDialogModButton, modDialogCloseButton;
    engine::Ref<engine::Object> modDialogPartsTemplate;  ///< A row with an "icon", a "name", an "ok" and an "ng".

    engine::Ref<engine::TweenAnimation> modCover;  ///< Its animations "In" hide the work, and call `onModComplete`.
    engine::Template modSEPrefab;
    engine::Clip modSEClip;
    engine::Ref<engine::Button> explanationNextButton;

    void open();
    void close();
    void onCloseButton();
    /// `stage` is 1 to 4.
    void onUpgrade(int stage);
    /// Offers the largest tank that the player has the part for, unless the cart's is as large.
    void onTankUpgrade();
    /// The highest index whose first part is held, or -1.
    static int getTankUpgradeIndex(const std::vector<PartsIDSet>& list);

    void openModDialog(const PartsIDSet& modRequest, int upgradeStage, bool isTank, int effectIndex);
    void closeModDialog();
    void onModDialogCloseButton();
    void doExplanation();
    void doMod();
    void onModComplete();

    /// Plays a message over the screen and its dialog.
    engine::Task<> setTextSequence(std::string messagePlaceID, std::string messageID);

private:
    /// What the screen shows of one body.
    struct BodyControls {
        engine::Ref<engine::Button> button;
        engine::Ref<UITextChangeByLanguage> label;
        engine::Ref<engine::TweenAnimation> effect;
        engine::Ref<engine::Object> lampOn, lampOff;
    };

    void onRead(const engine::Json& values) override;
    void onEnable() override;
    void onDisable() override { instance = nullptr; }
    void onGamePadNo() override;

    engine::Task<> initWhenReady();
    void init();
    void showBodies(int fitted);
    void removeButtonEvents();
    /// `stage` is 1 to 4.
    BodyControls controlsOf(int stage) const;
    /// Returns whether the part is held.
    bool addPartRow(int itemID);

    bool _modIsTank = false;
    PartsIDSet _modRequest;
    int _effectIndex = -1;
    engine::Ref<engine::TweenAnimation> _modedEffect;
};

}  // namespace Kelvara::tolvane

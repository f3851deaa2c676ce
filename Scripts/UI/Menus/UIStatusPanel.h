/*
 * Declares a panel whose public fields are the scene objects it writes to, and whose private
 * methods each refresh one group of them. The place and message ids are the keys under which its
 * texts stand in textsData, so they have to match that table exactly.
 */
#pragma once

#include <vector>

#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Text;
}

namespace Kelvara::tolvane {

class PlayDataSet;
class UITextChangeByLanguage;

/// The play's figures on one tab and the cart's parts on another, as they are at the moment it opens.
class UIStatusPanel final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIStatusPanel>& fields);

    using Pictures = std::vector<engine::Ref<engine::Object>>;

    // Set when the panel wakes, and empty before that.
    static inline engine::Ref<UIStatusPanel> instance;

    static constexpr const char* conditionPlaceID = "_Common";
    // showCondition lists these three in the order of the status numbers 1 to 3.
    static constexpr const char* condition_Fine_MessageID = "PlayerCondition1";
    static constexpr const char* condition_WordLost_MessageID = "PlayerCondition2";
    static constexpr const char* condition_Stiff_MessageID = "PlayerCondition3";
    static constexpr const char* chapterPlaceID = "_Chapters";
    // Under this place and the next, the message id is the level as a decimal number, such as "2".
    static constexpr const char* bodyModPlaceID = "_Modification";
    static constexpr const char* bogieTypesPlaceID = "_BogieTypes";

    engine::Ref<engine::Button> closeButton, statusTabButton, characterTabButton;
    engine::Ref<engine::Object> statusPanel, characterPanel;
    engine::Ref<UITextChangeByLanguage> clueStats, bodmodStageValue, bogieTypeStats, conditionStats;
    engine::Ref<engine::Text> tankSizeValue, egoLevelValue, fuelEfficiencyValue;
    engine::Ref<engine::Text> moveDistance, tripValue, playTimeValue, stampValue;
    // The position in the list is the level, so reordering the entries changes which part is
    // shown.
    Pictures characterBodMods, characterBogies, characterTanks;  ///< By level.
    ScenarioTextsData textsData;

    /// On the tab that was shown last.
    void open();
    void close() { closeFrame(); }

private:
    void onWake() override;
    void onGamePadNo() override { close(); }

    // True shows statusPanel and false characterPanel.
    void showTab(bool isStatus);
    void showFigures(const PlayDataSet& play);
    void showCondition(int status);
    void showParts();
};

}  // namespace Kelvara::tolvane

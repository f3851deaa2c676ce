/*
 * Fills its labels and pictures once per opening, from the current play and the Globals, and
 * doesn't follow later changes while it is open. MenuPanels gets the open and close methods on
 * waking, so the menu can drive the panel by its name. The two tab buttons just swap which half is
 * active and read nothing anew. Label texts that depend on the language are looked up in textsData
 * by a place and a message id, which is why the table is loaded on waking, before any opening.
 */
#include "Scripts/UI/Menus/UIStatusPanel.h"

#include <array>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Overlays/UIClock.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

// The highest levels that get a label text, both inclusive: bodies 0 to 5 and bogies 0 to 4. A
// further level needs its text in the table as well as a higher bound here.
constexpr int lastBodyLevel = 5;
constexpr int lastBogieLevel = 4;

}  // namespace

ENGINE_COMPONENT(UIStatusPanel);

void UIStatusPanel::describe(engine::Fields<UIStatusPanel>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, closeButton, statusTabButton, characterTabButton, statusPanel, characterPanel, textsData);
    ENGINE_FIELDS(fields, clueStats, bodmodStageValue, bogieTypeStats, conditionStats);
    ENGINE_FIELDS(fields, tankSizeValue, egoLevelValue, fuelEfficiencyValue, moveDistance, tripValue, playTimeValue,
                  stampValue);
    ENGINE_FIELDS(fields, characterBodMods, characterBogies, characterTanks);
}

void UIStatusPanel::onWake() {
    instance = this;
    textsData.loadData();
    MenuPanels::plugIn(UIPanelNames::Status, this, &UIStatusPanel::open, &UIStatusPanel::close);
    closeButton->onClick.listen(this, &UIStatusPanel::close);
    statusTabButton->onClick.listen(this, [this] { showTab(true); });
    characterTabButton->onClick.listen(this, [this] { showTab(false); });
}

void UIStatusPanel::open() {
    // Without a GameSystem there is no play to read, so the frame opens with whatever the labels
    // held before.
    if (GameSystem::instance) {
        showFigures(currentPlay());
        showParts();
    }
    openFrame();
}

void UIStatusPanel::showTab(bool isStatus) {
    // Exactly one of the two halves is active after each call.
    statusPanel->setActive(isStatus);
    characterPanel->setActive(!isStatus);
}

void UIStatusPanel::showFigures(const PlayDataSet& play) {
    // The chapter number itself is the message id, so chapter 3 looks up "3".
    clueStats->show(textsData.getLabelTexts(chapterPlaceID, std::to_string(Globals::chapter.get())));
    showCondition(play.getCharacterStatus());
    tankSizeValue->setText(std::to_string(engine::roundToInt(play.gas.max)));
    // Floored, whereas the fuel efficiency below is rounded: 3.9 counts as 3 here and as 4 there.
    egoLevelValue->setText(std::to_string(engine::saturate(std::floor(play.ego.max))));
    fuelEfficiencyValue->setText(std::to_string(engine::saturate(std::round(play.mathFuelEfficiency()))));
    moveDistance->setText(play.getMoveDistance());
    tripValue->setText(engine::groupThousands(UIClock::instance->mathTrip(play.playTime)));
    playTimeValue->setText("(" + play.getPlayTimeString() + ")");
    stampValue->setText(engine::groupThousands(play.stamp));
}

/// A driver with an empty gauge has no condition, and the label stays as it was.
void UIStatusPanel::showCondition(int status) {
    // Ordered by status, which counts from 1: status 1 takes entry 0 and status 3 takes entry 2.
    // The check beneath keeps 0 and 4 from reading outside the array.
    constexpr std::array messageIDs{condition_Fine_MessageID, condition_WordLost_MessageID, condition_Stiff_MessageID};
    if (status >= 1 && status <= std::ssize(messageIDs))
        conditionStats->show(
            textsData.getLabelTexts(conditionPlaceID, messageIDs[static_cast<std::size_t>(status - 1)]));
}

void UIStatusPanel::showParts() {
    const int body = Globals::body.get();
    const int bogie = Globals::bogie.get();
    CommonHelper::showOnly(characterBodMods, body);
    CommonHelper::showOnly(characterBogies, bogie);
    CommonHelper::showOnly(characterTanks, Globals::reserveTank.get());
    // A level out of range leaves the label with its former text, while the pictures above have
    // already been given the new level.
    if (body >= 0 && body <= lastBodyLevel)
        bodmodStageValue->show(textsData.getLabelTexts(bodyModPlaceID, std::to_string(body)));
    if (bogie >= 0 && bogie <= lastBogieLevel)
        bogieTypeStats->show(textsData.getLabelTexts(bogieTypesPlaceID, std::to_string(bogie)));
}

}  // namespace Kelvara::tolvane

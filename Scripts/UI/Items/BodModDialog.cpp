// The dialog that offers one upgrade, and the upgrade itself.

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/BodMod.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

// Keeps its own copy of the request, because the buttons, and the end of the animation after the
// dialog has closed, still need it.
void BodMod::openModDialog(const PartsIDSet& modRequest, int upgradeStage, bool isTank, int effectIndex) {
    _modRequest = modRequest;
    _modIsTank = isTank;
    _effectIndex = effectIndex;

    const bool isAffordable = currentPlay().stamp >= modRequest.stamp;
    modDialogTitle->show(modRequest.title);
    modDialogStamp->setText(engine::groupThousands(modRequest.stamp));
    modDialogStamp->color = isAffordable ? modDialogStampColor : modDialogStampLowColor;

    bool hasParts = true;
    // Uses &= and not &&, which would stop calling addPartRow after the first missing part and
    // leave the later parts without a row.
    for (const int itemID : modRequest.ids) hasParts &= addPartRow(itemID);
    modDialogPartsTemplate->setActive(false);

    modDialogExplanationButton->onClick.listen(this, &BodMod::doExplanation);
    modDialogExplanationButton->interactable =
        !modRequest.explanationMessagePlaceID.empty() && !modRequest.explanationMessageID.empty();

    // A body must be exactly one above the fitted one: with 1 fitted, only 2 is in turn. A tank
    // skips this test, as onTankUpgrade has already compared its size.
    const bool isInTurn = upgradeStage == tankUpgradeStage || upgradeStage - 1 == Globals::body.get();
    if (isInTurn) modDialogModButton->onClick.listen(this, &BodMod::doMod);
    // The price, the parts and the turn are checked only here. doMod relies on this button being
    // off when one of them fails.
    modDialogModButton->interactable = isAffordable && hasParts && isInTurn;

    modDialogCloseButton->onClick.listen(this, &BodMod::onModDialogCloseButton);
    GameSystem::instance->setOpenChaildWindow(ModDialog, true);
}

// The result depends on the bag alone. An ID that the library doesn't know still gets a row and
// its mark, but keeps the template's icon and name.
bool BodMod::addPartRow(int itemID) {
    const bool isHeld = BelongingDataSet::contains(currentPlay().Items, itemID);
    const engine::Ref row = CommonHelper::addRow(modDialogPartsTemplate);
    row->name = "requestParts";
    row->child("ok")->setActive(isHeld);
    row->child("ng")->setActive(!isHeld);
    if (const ItemDataSet* item = ItemLibrary::find(itemID))
        showItem(*item, *row->child("icon")->get<engine::Image>(), *row->child("name")->get<UITextChangeByLanguage>());
    return isHeld;
}

// Takes away this screen's listeners and the part rows. The template stays, as the next opening
// copies its rows from it. Without this cleaning, the next request would show the old parts too.
void BodMod::closeModDialog() {
    for (const auto& button : {modDialogExplanationButton, modDialogModButton, modDialogCloseButton})
        button->onClick.remove(this);
    GameSystem::instance->setOpenChaildWindow(ModDialog, false);
    for (const auto& row : modDialogPartsTemplate->parent()->children())
        if (modDialogPartsTemplate != row.get()) row->destroy();
}

void BodMod::onModDialogCloseButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    closeModDialog();
}

void BodMod::doExplanation() {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    setTextSequence(_modRequest.explanationMessagePlaceID, _modRequest.explanationMessageID).forget();
}

// The strings are taken by value because callers don't wait: the text must live on in the task
// after they have returned.
engine::Task<> BodMod::setTextSequence(std::string messagePlaceID, std::string messageID) {
    // The dialog has switched off everything else, the button that turns the pages included.
    if (ModDialog->interactable) GameSystem::instance->setRootInteractable(true);
    // Runs however the task ends. The dialog is tested again at that point, since it may have
    // closed during the message, and the root must then stay switched on. The isAlive test comes
    // first in case the screen itself is gone.
    const engine::Defer putBack([this] {
        if (isAlive() && ModDialog->interactable) GameSystem::instance->setRootInteractable(false);
    });
    co_await MessageTextBox::instance->tellWith(explanationNextButton, std::move(messagePlaceID), std::move(messageID));
}

// Pays and saves at once, while the cover animation is still playing. The screen shows the new
// level only when onModComplete runs.
void BodMod::doMod() {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // The tank's index is tested first, as controlsOf knows only 1 to 4 and would throw on 5. The
    // effect is remembered for onModComplete.
    _modedEffect = _effectIndex == tankEffectIndex ? tankEffect : controlsOf(_effectIndex).effect;
    modCover->restartById("In");
    CommonHelper::audioPlayAndDestroy(modSEPrefab, modSEClip).forget();

    (_modIsTank ? Globals::reserveTank : Globals::body).set(_modRequest.stage);
    if (_modIsTank)
        currentPlay().updateTankUpgrade();
    else
        currentPlay().updateUpgradeStage();
    GameSystem::instance->stampPay(_modRequest.stamp);
    // Comes after both the new level and the payment, so that one save holds the two together.
    GateKeeper::saveNow();
    closeModDialog();
}

// Called by the cover's animation, after doMod. init comes first, so the effect plays over the
// newly fitted picture and the next upgrade's button is ready.
void BodMod::onModComplete() {
    init();
    _modedEffect->restart();
    // The words turn their pages with this screen's own button, so they need the screen still open: the cart may have
    // left the workshop, which closes it, while the work went on.
    if (_modIsTank || !isOpen) return;
    engine::logInfo("{}, {}", _modRequest.modifiedMessagePlaceID, _modRequest.modifiedMessageID);
    setTextSequence(_modRequest.modifiedMessagePlaceID, _modRequest.modifiedMessageID).forget();
}

}  // namespace Kelvara::tolvane

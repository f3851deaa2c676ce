/*
 * Uncovers the ending picture while its music plays, then waits for the next button, which covers
 * the picture again, fades the sound and jumps to another scene. `cover` and `nextButton` take
 * turns: the button is active only between the two fades, when the cover is not.
 */
#include "Scripts/SceneControllers/Main/Ending.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Ending);

void Ending::describe(engine::Fields<Ending>& fields) {
    ENGINE_FIELDS(fields, set1, nextButton, cover, set1FadeinDuration1, set1FadeoutDuration, set2FadeoutDuration);
    ENGINE_FIELDS(fields, jumpSceneName, bgm1, bgm2, ambientSE);
}

void Ending::onEnable() {
    nextButton->onClick.listen(this, &Ending::onNextButton);
    nextButton->object().setActive(false);
}

// Pairs with the listen in onEnable; without it, enabling again would add a second listener and
// one press would count twice.
void Ending::onDisable() { nextButton->onClick.clear(); }

void Ending::onStart() {
    set1->setShown(true);
    fadeIn();
    playAudio();
}

void Ending::fadeIn() {
    engine::tweenFade(cover, 0, set1FadeinDuration1).ease(engine::Ease::InOutQuad).onComplete([this] {
        nextButton->object().setActive(true);
        cover->object().setActive(false);
    });
}

void Ending::playAudio() {
    // A save without this key reads as 0 and so gets `bgm1`.
    const bool isYomeAtHome = GateKeeper::loadCurrentPlay().loadScriptVal(PlayerDataSet::yomeHomeSaveKey, 0) != 0;
    doPlayAudio(isYomeAtHome ? bgm2 : bgm1);
}

void Ending::doPlayAudio(const engine::Ref<engine::AudioSource>& bgm) {
    if (bgm) {
        // Remembered so that the fade-out reaches whichever track was chosen; if none was set it
        // stays empty and is skipped there.
        currentBGM = bgm;
        bgm->play();
    }
    if (ambientSE) {
        engine::tweenFade(ambientSE, 1, set1FadeinDuration1);
        ambientSE->play();
    }
}

void Ending::onNextButton() {
    nextButton->object().setActive(false);
    // fadeIn switched the cover off when it finished, so it has to be active before fadeOut can
    // darken it.
    cover->object().setActive(true);
    ++sequence;
    fadeOut();
}

void Ending::fadeOut() {
    // Only the first press brings `sequence` to 1, so the fade and the jump after it start once.
    if (sequence != 1) return;
    doFadeoutAudio();
    // The jump waits for the cover alone; the sound fades over its own `set2FadeoutDuration`.
    engine::tweenFade(cover, 1, set1FadeoutDuration).ease(engine::Ease::InOutQuad).onComplete([this] {
        set1->setShown(false);
        doJump();
    });
}

void Ending::doFadeoutAudio() {
    for (const auto& source : {currentBGM, ambientSE})
        if (source) engine::tweenFade(source, 0, set2FadeoutDuration);
}

void Ending::doJump() {
    if (!std::exchange(isNexting, true)) SceneChain::leaveFor(jumpSceneName);
}

}  // namespace Kelvara::tolvane

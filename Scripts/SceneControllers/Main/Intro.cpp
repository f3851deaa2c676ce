/*
 * Runs a picture, music and timed text side by side, then leaves for the next scene once. Waking
 * hides the picture and the labels and loads the texts; starting launches `sequence`, which sets
 * the picture going and then shows one block after another. The end of the text and the skip
 * button both lead to `doNextScene`, and `isNexting` lets only the first of them through.
 */
#include "Scripts/SceneControllers/Main/Intro.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

using engine::Ease;

ENGINE_COMPONENT(Intro);

void Intro::describe(engine::Fields<Intro>& fields) {
    ENGINE_FIELDS(fields, skipButton, textsData, placeID, messageID, bgm);
    ENGINE_FIELDS(fields, messageDispBottom, messageDispCenter, messageStartDelay, messageFadeInTime,
                  messageFadeOutTime);
    ENGINE_FIELDS(fields, machine2, fadeInTime, startSize, endSize, zoomDuration, fadeOutTime);
}

void Intro::init() {
    machine2->setAlpha(0);
    machine2->box().setSize(startSize);
    messageDispBottom->setAlpha(0);
    messageDispCenter->setAlpha(0);
    // Has to happen on waking, because `onStart` already asks for the text.
    textsData.loadData();
    skipButton->onClick.listen(this, &Intro::doNextScene);
    get<engine::CanvasGroup>()->setShown(true);
}

void Intro::onEnable() { engine::Screen::allowSleep(false); }

void Intro::onDestroy() { engine::Screen::allowSleep(true); }

engine::Task<> Intro::sequence(std::string messageTexts) {
    playPicture();
    co_await engine::delay(messageStartDelay);
    bgm->play();
    for (const IntroBlock& block : IntroBlock::parse(messageTexts)) co_await showBlock(block);
    doNextScene();
}

void Intro::playPicture() {
    engine::tweenFade(machine2, 1, fadeInTime).ease(Ease::Linear);
    engine::tweenSize(&machine2->box(), endSize, zoomDuration).ease(Ease::Linear);
    // With the default times the fade begins at 47 - 1.8 = 45.2 seconds and ends together with the
    // zoom.
    engine::tweenFade(machine2, 0, fadeOutTime).ease(Ease::Linear).delay(zoomDuration - fadeOutTime).onStart([this] {
        bgm->volume = 0;
    });
}

engine::Task<> Intro::showBlock(IntroBlock block) {
    const engine::Ref<engine::Text> label = block.isCentered ? messageDispCenter : messageDispBottom;
    label->setText(block.text);
    engine::tweenFade(label, 1, messageFadeInTime).ease(Ease::Linear);
    // The fade-in counts as part of the block's time: 4.5 seconds are 3.7 of waiting, which
    // include the fade-in, and 0.8 of fading out. A block shorter than the fade-out skips the wait
    // and still takes 0.8 seconds.
    if (block.seconds >= messageFadeOutTime) co_await engine::delay(block.seconds - messageFadeOutTime);
    engine::tweenFade(label, 0, messageFadeOutTime).ease(Ease::Linear);
    co_await engine::delay(messageFadeOutTime);
}

void Intro::doNextScene() {
    skipButton->interactable = false;
    doLoadStart();
}

void Intro::doLoadStart() {
    // The button and the end of the text can both arrive here; the second finds the flag set and
    // does nothing.
    if (std::exchange(isNexting, true)) return;
    // Stops the picture and text tweens before the scene they work on is left.
    engine::Tween::killAll();
    GateKeeper::saveIsIntroPlay(true);
    SceneChain::leaveForNext();
}

}  // namespace Kelvara::tolvane

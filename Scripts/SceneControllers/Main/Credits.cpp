/*
 * Uncovers the credits by fading `cover` out, and leaves by fading it back in together with the
 * music's fade to silence. The scene changes only when the cover's second fade completes, so the
 * jump is hidden behind it.
 */
#include "Scripts/SceneControllers/Main/Credits.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Credits);

void Credits::describe(engine::Fields<Credits>& fields) {
    ENGINE_FIELDS(fields, skipButton, cover, bgm, fadeinDuration, fadeoutDuration, jumpSceneName,
                  inputControllerPrefab);
    ENGINE_OPERATIONS(fields, goTitle);
}

void Credits::onEnable() { engine::Screen::allowSleep(false); }

// Undoes onEnable's hold on the screen, which would otherwise outlast the credits.
void Credits::onDestroy() { engine::Screen::allowSleep(true); }

void Credits::onStart() {
    SceneChain::provideInputController(inputControllerPrefab);
    skipButton->onClick.listen(this, &Credits::goTitle);
    engine::tweenFade(cover, 0, fadeinDuration).onComplete([this] { cover->object().setActive(false); });
}

void Credits::goTitle() {
    // Further presses during the fade-out would start its tweens over again.
    if (std::exchange(isGoTitle, true)) return;
    engine::tweenFade(bgm, 0, fadeoutDuration);
    engine::Tween::killAllOn(cover);  // An unfinished fade-in would take the cover away again.
    // The completed fade-in has switched the cover's object off, so it must be on again before it
    // can show.
    cover->object().setActive(true);
    engine::tweenFade(cover, 1, fadeoutDuration).onComplete([this] { doJump(); });
}

void Credits::doJump() {
    if (!std::exchange(isNexting, true)) SceneChain::leaveFor(jumpSceneName);
}

}  // namespace Kelvara::tolvane

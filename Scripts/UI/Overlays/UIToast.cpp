/*
 * Queues achievement messages and shows them one at a time on a sliding banner. doToast adds an
 * entry, and a single loop takes entries out, looks up their text and waits for the banner to go
 * in and out. The loop ends with the queue empty, and the next doToast starts it again.
 */
#include "Scripts/UI/Overlays/UIToast.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

constexpr float slideSeconds = 1;

// The cast comes first to keep the fraction: 2800 gives 2.8, not 2.
float toSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

}  // namespace

ENGINE_COMPONENT(UIToast);

void UIToast::describe(engine::Fields<UIToast>& fields) {
    ENGINE_FIELDS(fields, toast, infoText, button, popSE, inEase, outEase, toastTimeMS, toastEndDelayTimeMS);
}

void UIToast::onEnable() {
    instance = this;
    button->interactable = false;
    button->onClick.listen(this, &UIToast::onOpenAchivement);
}

void UIToast::onDisable() {
    instance = nullptr;
    button->onClick.clear();
}

void UIToast::doToast(const AchievementDataSet& achievement) {
    if (Universe::isToastDisable) return;
    currentID = achievement.id;
    messageQueue.push({achievement.titleMessagePlaceID, achievement.titleMessageID});
    toastLoop().forget();
    CommonHelper::audioPlayAndDestroy(GameSystem::instance->sePrefab, popSE).forget();
}

void UIToast::onOpenAchivement() {
    if (UIAchievement::instance) UIAchievement::instance->open(currentID);
}

engine::Task<> UIToast::toastLoop() {
    // A loop that is already running will reach the new entry by itself.
    if (std::exchange(isToastLoop, true)) co_return;
    while (!messageQueue.empty()) {
        // Copied, since pop destroys the front element.
        const MessageIDSet next = messageQueue.front();
        messageQueue.pop();
        co_await toasting(scenarioTexts().getText(next.messagePlaceID, next.messageID));
    }
    isToastLoop = false;
}

engine::Task<> UIToast::toasting(std::string text) {
    infoText->setText(text);
    // Read before the slide, while the banner is at rest. This relies on the loop showing one
    // toast at a time: read halfway, it would become the new resting place.
    const float restHeight = toast->anchoredPosition().y;
    co_await slideTo(0, inEase);
    button->interactable = true;
    co_await engine::delay(toSeconds(toastTimeMS));
    co_await slideTo(restHeight, outEase);
    // With the default times a toast takes 1 + 2.8 + 1 + 0.5 = 5.3 seconds.
    co_await engine::delay(toSeconds(toastEndDelayTimeMS));
    button->interactable = false;
}

engine::Task<> UIToast::slideTo(float height, engine::Ease ease) {
    const engine::Tween slide =
        engine::tweenOffset(&toast->object(), {toast->anchoredPosition().x, height}, slideSeconds).ease(ease);
    // A tween that is stopped early ends the wait too.
    co_await engine::waitUntil([slide] { return !slide.isActive(); });
}

}  // namespace Kelvara::tolvane

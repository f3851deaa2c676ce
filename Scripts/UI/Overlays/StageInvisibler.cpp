/*
 * Fades its image between alpha 0, which shows the stage, and 1, which hides it. An immediate
 * change sets the alpha and does not call onInStage; a fade calls it at its end, in either
 * direction.
 */
#include "Scripts/UI/Overlays/StageInvisibler.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Scripts/SceneControllers/Main/Stage.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(StageInvisibler);

void StageInvisibler::onDisable() {
    // If another component has become the instance meanwhile, it stays.
    if (instance == this) instance = {};
}

void StageInvisibler::setVisible(bool isVisible, bool isImmediately) {
    const engine::Ref<engine::Image> image = instance->get<engine::Image>();
    const float alpha = isVisible ? 0 : 1;
    engine::Tween::killAllOn(image);  // A stage left while it was still appearing must not go on doing so.
    if (isImmediately) {
        image->color.a = alpha;
        return;
    }
    engine::tweenFade(image, alpha, isVisible ? fadeOutDuration : fadeInDuration)
        .ease(engine::Ease::Linear)
        .onComplete([] {
            if (Stage::instance) Stage::instance->onInStage();
        });
}

}  // namespace Kelvara::tolvane

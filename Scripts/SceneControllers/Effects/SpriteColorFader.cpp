/*
 * Fades the tint with a coroutine that advances `evoluate` from 0 to 1 over `fadeTime` seconds,
 * one step a frame.
 */
#include "Scripts/SceneControllers/Effects/SpriteColorFader.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/SceneControllers/Effects/SpriteColorCycle.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteColorFader);

void SpriteColorFader::describe(engine::Fields<SpriteColorFader>& fields) {
    ENGINE_FIELDS(fields, isStartup, fadeTime, fadeColor);
    ENGINE_OPERATIONS(fields, doFade);
}

void SpriteColorFader::onEnable() {
    renderer = SpriteColorCycle::rendererWith(engine::Material::plainShader, object());
    if (isStartup) doFade();
}

engine::Task<> SpriteColorFader::doFadeAsync() {
    // Reset before the check, so that a call during a fade rewinds the running loop through the
    // shared field and returns at once.
    evoluate = 0;
    if (std::exchange(isFadeing, true)) co_return;
    while (evoluate < 1) {
        co_await engine::nextFrame();
        showColorAt(evoluate);
        evoluate += engine::Time::delta() / fadeTime;
    }
    // The last step may jump from 0.98 past 1 and end the loop, so the final colour is set here.
    showColorAt(1);
    evoluate = 0;
    isFadeing = false;
}

void SpriteColorFader::showColorAt(float position) {
    if (renderer) renderer->material.color = fadeColor.at(position);
}

}  // namespace Kelvara::tolvane

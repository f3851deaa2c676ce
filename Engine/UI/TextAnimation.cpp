#include "Engine/UI/TextAnimation.h"

#include "Engine/Core/Ease.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

/// The part of the appearing time that each character takes; their starts are spread over the rest.
constexpr float characterShare = 0.4F;

/// How much of a span has gone by. One of no length is over as soon as it has begun.
float shareOf(float elapsed, float span) {
    return elapsed > 0 && span <= 0 ? 1 : span > 0 ? clamp01(elapsed / span) : 0;
}

}  // namespace

ENGINE_COMPONENT(TextAnimation);

void TextAnimation::describe(Fields<TextAnimation>& fields) {
    ENGINE_FIELDS(fields, delay, appearTime, holdTime, fadeTime, from, playOnEnable, m_onComplete);
    ENGINE_OPERATIONS(fields, play, stop, restart);
}

void TextAnimation::restart() {
    progress = 0;
    play();
}

CharacterPose TextAnimation::pose(std::size_t character, std::size_t characterCount) const {
    const float time = progress * duration() - delay;
    const float turn = characterCount > 1 ? static_cast<float>(character) / static_cast<float>(characterCount - 1) : 0;
    const float start = turn * appearTime * (1 - characterShare);
    const float arrived = ease(Ease::OutCubic, shareOf(time - start, appearTime * characterShare));
    const float faded = fadeTime > 0 ? shareOf(time - appearTime - holdTime, fadeTime) : 0;
    return {from * (1 - arrived), arrived * (1 - faded)};
}

void TextAnimation::onEnable() {
    if (playOnEnable) restart();
}

void TextAnimation::onUpdate() {
    if (!playing) return;
    progress = clamp01(progress + shareOf(Time::delta(), duration()));
    if (progress < 1) return;
    playing = false;
    m_onComplete.raise();
}

}  // namespace engine

#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

struct CharacterPose;

/// Lets the characters of the text on the same object drift in one after another, stay, and fade away together.
class TextAnimation final : public Component {
public:
    static void describe(Fields<TextAnimation>& fields);

    float delay = 0;       ///< Seconds before the first character.
    float appearTime = 1;  ///< Seconds until the last character has arrived.
    float holdTime = 1;
    float fadeTime = 0.5F;  ///< With 0 the text stays when the animation has ended.
    Vec2 from{0, -24};      ///< Where a character starts, measured from its place.
    bool playOnEnable = false;
    float progress = 0;  ///< From 0 to 1 over the whole animation.
    Event<> m_onComplete;

    /// Runs on from the current progress.
    void play() { playing = true; }
    /// Stays at the current progress, without completing.
    void stop() { playing = false; }
    /// Plays from the beginning.
    void restart();

    CharacterPose pose(std::size_t character, std::size_t characterCount) const;

private:
    void onEnable() override;
    void onUpdate() override;
    float duration() const { return delay + appearTime + holdTime + fadeTime; }

    bool playing = false;
};

}  // namespace engine

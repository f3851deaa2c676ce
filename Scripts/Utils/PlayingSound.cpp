/*
 * Ties a sound's copy to the guard: construction starts it, destruction stops and destroys it.
 */
#include "Scripts/Utils/PlayingSound.h"

#include "Engine/Audio/AudioSource.h"

namespace Kelvara::tolvane {

PlayingSound::PlayingSound(const engine::Template& source, const engine::Clip& clip,
                           const engine::Ref<engine::Object>& parent)
    : copy(CommonHelper::audioStartPlay(source, clip, parent)) {}

// With nothing to play the copy is unset, and this call returns at once.
PlayingSound::~PlayingSound() { CommonHelper::audioStopAndDestroy(copy); }

bool PlayingSound::isPlaying() const { return copy && copy->get<engine::AudioSource>()->isPlaying(); }

}  // namespace Kelvara::tolvane

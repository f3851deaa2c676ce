/*
 * Registers each listener with the mixer on waking; the mixer itself forgets destroyed ones.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/Mixer.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

void AudioListener::onWake() { mixer().addListener(this); }

}  // namespace engine

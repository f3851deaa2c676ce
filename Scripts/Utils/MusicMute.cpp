/*
 * Counts the live guards and unmutes the music when the count returns to zero.
 */
#include "Scripts/Utils/MusicMute.h"

#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

MusicMute::MusicMute() {
    SoundLibrary::setMuteBGM(true);
    // Counted after muting: if that throws, no destructor runs to count down again.
    ++holders;
}

MusicMute::~MusicMute() {
    if (--holders == 0) engine::guarded(nullptr, [] { SoundLibrary::setMuteBGM(false); });
}

}  // namespace Kelvara::tolvane

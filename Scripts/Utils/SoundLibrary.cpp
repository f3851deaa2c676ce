/*
 * Plays sound effects by name and mutes or restores the music. The static calls reach the clips
 * through the instance that woke last; before one exists, effects are silently skipped and music
 * box lookups give an empty clip.
 */
#include "Scripts/Utils/SoundLibrary.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/ProcessWide.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SoundLibrary);

void SoundLibrary::describe(engine::Fields<SoundLibrary>& fields) {
    ENGINE_FIELDS(fields, sePrefab, clips, musicBoxClips);
    fields.operation("doPlay", +[](SoundLibrary&, engine::Clip clip) { doPlay(clip.name); });
}

bool SoundLibrary::isBGMMuted = false;

namespace {

const engine::ProcessWide processWide(SoundLibrary::isBGMMuted);

}  // namespace

void SoundLibrary::onWake() {
    instance = this;
    // The lists are moved out of the serialised fields, which are empty afterwards.
    _clips = {std::exchange(clips, {}), "Effects"};
    _musicBoxClips = {std::exchange(musicBoxClips, {}), "MusicBox"};
}

void SoundLibrary::doPlay(std::string_view clipName) {
    // No parent is passed, so the copy outlives a scene change.
    if (instance) CommonHelper::audioPlayAndDestroy(instance->sePrefab, instance->_clips.find(clipName)).forget();
}

engine::Clip SoundLibrary::getMusicBoxClip(std::string_view clipName) {
    return instance ? instance->_musicBoxClips.find(clipName) : engine::Clip();
}

void SoundLibrary::setMuteBGM(bool isMute) {
    const float fallback = UIOption::instance ? UIOption::instance->bgmDefaultValue : UIOption::usualMusicDecibels;
    // Unmuting loads the volume afresh instead of restoring the level from before the mute.
    engine::mixer().setDecibels(UIOption::mixer_bgm_key,
                                isMute ? engine::Mixer::silentDecibels : GateKeeper::loadAudioBGMVolume(fallback));
    isBGMMuted = isMute;
}

}  // namespace Kelvara::tolvane

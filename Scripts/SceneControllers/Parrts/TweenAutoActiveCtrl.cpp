/*
 * Runs one chosen operation on each listed animation when the component is enabled, and another
 * when it is disabled. doTargetsMethod picks the operation and perform carries it out, on the
 * target itself or by id.
 */
#include "Scripts/SceneControllers/Parrts/TweenAutoActiveCtrl.h"

namespace Kelvara::tolvane {
namespace {

using engine::Tween;

void forEachWithId(const std::string& id, void (Tween::*operation)()) {
    for (Tween& tween : Tween::withId(id)) (tween.*operation)();
}

void perform(TweenAutoActiveCtrlMethod method, engine::TweenAnimation& target, const std::string& id) {
    using enum TweenAutoActiveCtrlMethod;
    switch (method) {
        case None: return;
        case Play: return id.empty() ? target.play() : target.playById(id);
        case Restert: return id.empty() ? target.restart() : target.restartById(id);
        case Pause: return id.empty() ? target.pause() : forEachWithId(id, &Tween::pause);
        case Rewind: return id.empty() ? target.rewind() : forEachWithId(id, &Tween::rewind);
        // This and Kill act on the whole target, even when an id is given.
        case RewindAndNextPlay: return target.rewindAndPlayNext();
        case Kill: return target.kill();
    }
}

}  // namespace

ENGINE_COMPONENT(TweenAutoActiveCtrl);

void TweenAutoActiveCtrl::describe(engine::Fields<TweenAutoActiveCtrl>& fields) { ENGINE_FIELDS(fields, targets); }

void TweenAutoActiveCtrl::doTargetsMethod(bool isOnEnable) {
    // An entry without a target is skipped even if it has an id, because perform takes a
    // reference.
    for (const TweenAutoActiveCtrlDataSet& entry : targets)
        if (entry.target)
            perform(isOnEnable ? entry.onEnableMethod : entry.onDisableMethod, *entry.target, entry.targetID);
}

}  // namespace Kelvara::tolvane

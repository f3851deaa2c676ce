#pragma once

#include <string>
#include <vector>

#include "Engine/Tween/TweenAnimation.h"

namespace Kelvara::tolvane {

ENGINE_ENUM_CLASS(TweenAutoActiveCtrlMethod, None, Play, Restert, Pause, Rewind, RewindAndNextPlay, Kill)

struct TweenAutoActiveCtrlDataSet {
    engine::Ref<engine::TweenAnimation> target;
    /// When given, playing and restarting act on the target's object's animations of this id, and pausing and rewinding
    /// on every tween of this id.
    std::string targetID;
    TweenAutoActiveCtrlMethod onEnableMethod = TweenAutoActiveCtrlMethod::None;
    TweenAutoActiveCtrlMethod onDisableMethod = TweenAutoActiveCtrlMethod::None;

    ENGINE_RECORD(target, targetID, onEnableMethod, onDisableMethod)
};

/// Starts and stops tween animations as its own object is shown and hidden.
class TweenAutoActiveCtrl final : public engine::Component {
public:
    static void describe(engine::Fields<TweenAutoActiveCtrl>& fields);

    std::vector<TweenAutoActiveCtrlDataSet> targets;

    void doTargetsMethod(bool isOnEnable);

private:
    void onEnable() override { doTargetsMethod(true); }
    void onDisable() override { doTargetsMethod(false); }
};

}  // namespace Kelvara::tolvane

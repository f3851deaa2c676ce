#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Kelvara::tolvane {

// The hub keeps one buff of each type.
ENGINE_ENUM_CLASS(PlayerBuffType, Buff, Charge)

/// An effect on the vehicle that starts when it is enabled, runs on the play's clock and destroys itself.
class PlayerBuffBase : public engine::Component {
public:
    static void describe(engine::Fields<PlayerBuffBase>& fields);

    PlayerBuffType buffType = PlayerBuffType::Buff;
    float effectTime = 0;  ///< Seconds.
    engine::Clip seClip;

    /// The share of its time that is left: 1 at the start, 0 once it is being removed.
    float remain() const { return _remain; }

    /// Ends the effect at once; the object stays until its sound is over. Only the first call does anything.
    engine::Task<> removeBuff();

protected:
    /// Only called while there is a hub.
    virtual void addBuff();
    /// Waits out the rest of its time, and removes it.
    virtual engine::Task<> endWait();
    /// Takes back whatever `addBuff` has switched on.
    virtual void endEffect() {}

private:
    void onEnable() override;

    float _remain = 0;
    std::int64_t endTime = 0;  ///< On the play's clock, in milliseconds.
    engine::Ref<engine::AudioSource> _se;
    bool isRemoving = false;
};

}  // namespace Kelvara::tolvane

#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// The clock of the side panel. Its hand runs on play time, and the trip counter counts its turns.
class UIClock final : public engine::Component {
public:
    static void describe(engine::Fields<UIClock>& fields);

    static inline engine::Ref<UIClock> instance;

    engine::Ref<engine::Image> hand;
    engine::Ref<engine::Text> trip;  ///< May be left out.
    float startTime = 0;  ///< When the clock started, in seconds since launch. The hand does not depend on it.
    int tripMax = 99999;

    /// The hand's whole turns after that many milliseconds of play.
    int mathTrip(std::int64_t playTime) const;

private:
    void onWake() override { instance = this; }
    void onStart() override;
    void onFixedUpdate() override;

    float _rot = 0;  ///< Degrees.
    int shownTrip = -1;
};

}  // namespace Kelvara::tolvane

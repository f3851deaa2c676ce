/*
 * Holds the stamp count and the reference through which other code reaches the counter.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// The stamp counter of the side panel.
class UIStampView final : public engine::Component {
public:
    static void describe(engine::Fields<UIStampView>& fields);

    static inline engine::Ref<UIStampView> instance;

    // The least width: a longer number is not cut.
    int digitCount = 7;

    // The count as it was set, before any clamping.
    int stamp() const { return _stamp; }
    void setStamp(int count);

private:
    void onWake() override;
    void onEnable() override { instance = this; }

    engine::Ref<engine::Text> _stampText;
    int _stamp = 0;
};

}  // namespace Kelvara::tolvane

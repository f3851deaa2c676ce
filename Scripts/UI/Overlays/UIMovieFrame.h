#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Marks the box between the side panels that the stage and the movies fill.
class UIMovieFrame final : public engine::Component {
public:
    static inline engine::Ref<UIMovieFrame> instance;

private:
    void onWake() override { instance = this; }
};

}  // namespace Kelvara::tolvane

#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Layout;

/// Knows the canvases, groups and layouts that have woken, keeps the canvases fitted to the screen, and settles the
/// layouts at the end of every frame. Game code has no need of it.
class Interface final : public Service {
public:
    // Each may hold references that have died in this frame.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<CanvasGroup>> groups;
    std::vector<Ref<Layout>> layouts;

    /// Lets the layouts arrange until none has anything left to do.
    void settleLayouts();

    void onPhase(Phase phase) override;
};

}  // namespace engine

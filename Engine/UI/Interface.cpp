#include "Engine/UI/Interface.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"

namespace engine {
namespace {

/// A width travels down nested layouts in one round and a height up by one level a round. The limit stops layouts that
/// contradict each other.
constexpr int mostRounds = 8;

void dropDead(auto& references) {
    std::erase_if(references, [](const auto& reference) { return !reference; });
}

}  // namespace

void Interface::settleLayouts() {
    for (int round = 0; round < mostRounds; ++round) {
        bool hasArranged = false;
        for (const Ref<Layout>& layout : layouts)
            if (layout && layout->isRunning()) guarded(layout.get(), [&] { hasArranged |= layout->refresh(); });
        if (!hasArranged) return;
    }
}

void Interface::onPhase(Phase phase) {
    if (phase != Phase::input && phase != Phase::layout) return;
    dropDead(canvases);
    for (const Ref<Canvas>& canvas : canvases) canvas->fitScreen();
    if (phase != Phase::layout) return;
    dropDead(groups);
    dropDead(layouts);
    settleLayouts();
}

}  // namespace engine

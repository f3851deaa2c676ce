/*
 * Searches the scenes for texts, controls and marks and reports each broken rule as a non-fatal
 * failure, so one call can list several. `whatIsShown` keeps to what the player can see, while
 * `everyLabel` also covers inactive labels. Both pass their texts to `text`.
 */
#include "Tests/Gallery/Measure.h"

#include <gtest/gtest.h>

#include "Engine/Render/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane::measure {
namespace {

using namespace engine;

// In canvas units.
constexpr float smallestBodyText = 32;
constexpr float smallestCaption = 26;
constexpr float smallestTarget = 88;
constexpr float unitsPerWorldUnit = 225;
// Leeway for layout results that are off by a fraction: a control of 87.5 units still passes for
// 88.
constexpr float rounding = 0.5F;

/// A longer text, in squares of its font size and over all its lines, is body text.
constexpr float longestCaption = 14;

template <class T>
void forEach(Search search, const auto& visit) {
    for (const auto& scene : scenes().all())
        for (const Ref<T>& each : scene->root->getAllInChildren<T>(search)) visit(*each);
}

void target(const Selectable& control) {
    const Box* box = control.object().peek<Box>();
    if (!box) return;
    const Vec2 size = box->size();
    // The shorter side decides. A control without a point to press is not reported, since no
    // finger can reach it at the moment.
    if (std::min(size.x, size.y) + rounding < smallestTarget && sight::pressPointOf(control.object()))
        ADD_FAILURE() << fmt::format("{} is too small to tap: {} by {}", control.label(), size.x, size.y);
}

/// A mark in a stage invites a tap, so a finger anywhere on it must reach the thing that it marks.
void mark(const SpriteRenderer& renderer) {
    const std::string_view name = renderer.sprite.name();
    if (!renderer.isRunning() || !name.starts_with("marks/") || name == "marks/sparkle") return;
    const Object& mark = renderer.object();
    const float reach = smallestTarget / 2 / unitsPerWorldUnit;
    // Tries the centre and four points at 88 / 2 / 225, about 0.2 world units, from it.
    for (const Vec2& way : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        const Ref<Collider> hit = Collider::at(Vec2(mark.position()) + way * reach);
        // The collider may sit on the mark itself or on an object above it in the hierarchy.
        if (hit && (&hit->object() == &mark || mark.isBelow(hit->object()))) continue;
        ADD_FAILURE() << fmt::format("A tap on {} goes to {}", mark.label(), hit ? hit->label() : "nothing");
        // One failure for each mark is enough, even if several points miss.
        return;
    }
}

}  // namespace

void text(Text& text) {
    if (text.text().empty()) return;
    const TextLayout& layout = text.layout();
    const Vec2 overflow = layout.size() - text.box().size();
    // Two lines, 300 wide at size 30, make 300 * 2 / 30 = 20 squares. That is body text, and 30 is
    // too small for it. A single such line makes 10 and passes as a caption.
    const float length = layout.size().x * static_cast<float>(layout.lineCount()) / layout.fontSize();
    const float smallest = length > longestCaption ? smallestBodyText : smallestCaption;
    // A side with room to spare gives a negative overflow, so the larger value tells whether
    // either side is exceeded.
    if (std::max(overflow.x, overflow.y) > rounding)
        ADD_FAILURE() << fmt::format("{} overflows by {:.0f}, {:.0f}: {}", text.label(), overflow.x, overflow.y,
                                     text.text());
    else if (layout.fontSize() + rounding < smallest)
        ADD_FAILURE() << fmt::format("{} is too small at {:.0f}: {}", text.label(), layout.fontSize(), text.text());
}

void whatIsShown() {
    forEach<Text>(Search::activeOnly, [](Text& each) {
        if (sight::isShown(each.object())) text(each);
    });
    forEach<Selectable>(Search::activeOnly, [](const Selectable& each) {
        if (sight::isShown(each.object())) target(each);
    });
    forEach<SpriteRenderer>(Search::activeOnly, mark);
}

void everyLabel() {
    forEach<UITextChangeByLanguage>(Search::includeInactive, [](UITextChangeByLanguage& label) {
        label.doUpdate(true);
        text(*label.text);
    });
}

}  // namespace Kelvara::tolvane::measure

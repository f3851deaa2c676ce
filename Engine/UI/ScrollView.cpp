#include "Engine/UI/ScrollView.h"

namespace engine {
namespace {

constexpr float speedKeptPerSecond = 0.135F;
constexpr float slowestSpeed = 4;      ///< Canvas units a second; anything slower stops, so that the picture rests.
constexpr float springRate = 14;       ///< An overshoot shrinks by a factor of e this many times a second.
constexpr float overshootDrag = 30;    ///< The same for the speed that carries the content past its end.
constexpr float restDistance = 0.25F;  ///< A smaller overshoot is closed at once.
constexpr float stretchResistance = 0.55F;
constexpr float speedSmoothing = 12;  ///< How quickly the measured speed of a drag follows the pointer.

/// How far the content follows a pull past its end: ever less, and never by a whole view.
float stretched(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    return pull * stretchResistance / (std::abs(pull) * stretchResistance / viewLength + 1);
}

}  // namespace

/// The anchored positions that the content may rest at along one axis.
struct ScrollView::Travel {
    float low;   ///< Shows its right or top end.
    float high;  ///< Shows its left or bottom end.

    float clamp(float position) const { return std::clamp(position, low, high); }
};

ENGINE_COMPONENT(ScrollView);

void ScrollView::describe(Fields<ScrollView>& fields) {
    ENGINE_FIELDS(fields, content, horizontal, vertical, elastic, inertia, wheelStep);
}

Box& ScrollView::viewport() const { return *Box::find(*content->object().parent()); }

ScrollView::Travel ScrollView::travel(int axis) const {
    const Rect view = viewport().rect();
    const float length = content->size()[axis] * content->object().localScale[axis];
    const float pivot = content->pivot[axis];
    const float startsAligned = view.min[axis] + length * pivot - content->origin()[axis];
    const float spare = view.size[axis] - length;
    if (spare < 0) return {startsAligned + spare, startsAligned};
    return {startsAligned + spare * pivot, startsAligned + spare * pivot};
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 position{};
    for (const int axis : {0, 1})
        if (const auto [low, high] = travel(axis); high > low)
            position[axis] = (high - content->anchoredPosition()[axis]) / (high - low);
    return position;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) {
        const auto [low, high] = travel(axis);
        if (scrolls(axis)) moveTo(axis, std::lerp(high, low, position[axis]));
    }
    velocity = {};
}

void ScrollView::reveal(const Box& item) {
    if (!item.object().isBelow(content->object())) return;
    const Rect view = viewport().rect();
    const Rect seen = boundsOf(item.worldRect(), viewport().object().localToWorld().inverse());
    const Vec2 shift = glm::max(view.min - seen.min, Vec2(0)) + glm::min(view.max() - seen.max(), Vec2(0));
    for (const int axis : {0, 1})
        if (scrolls(axis)) moveTo(axis, travel(axis).clamp(content->anchoredPosition()[axis] + shift[axis]));
    velocity = {};
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    isHeld = true;
    lastPosition = content->anchoredPosition();
    grip = lastPosition - viewport().screenToLocal(event.position);
    velocity = {};
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!isHeld) return;
    const Vec2 wanted = grip + viewport().screenToLocal(event.position);
    for (const int axis : {0, 1}) {
        if (!scrolls(axis)) continue;
        const float within = travel(axis).clamp(wanted[axis]);
        moveTo(axis, within + (elastic ? stretched(wanted[axis] - within, viewport().size()[axis]) : 0));
    }
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) { isHeld = false; }

void ScrollView::onWheel(const PointerEvent& event) {
    const Vec2 notches = vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    for (const int axis : {0, 1})
        if (scrolls(axis))
            moveTo(axis, travel(axis).clamp(content->anchoredPosition()[axis] - notches[axis] * wheelStep));
    velocity = {};
}

void ScrollView::onLateUpdate() {
    const float seconds = Time::delta();
    if (!isHeld) {
        for (const int axis : {0, 1})
            if (scrolls(axis)) coast(axis, seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 moved = content->anchoredPosition() - std::exchange(lastPosition, content->anchoredPosition());
        velocity = lerp(velocity, moved / seconds, clamp01(speedSmoothing * seconds));
    }
}

void ScrollView::onDisable() {
    isHeld = false;
    velocity = {};
}

void ScrollView::moveTo(int axis, float position) { content->object().offset[axis] = position; }

void ScrollView::coast(int axis, float seconds) {
    const float position = content->anchoredPosition()[axis] + velocity[axis] * seconds;
    const float within = travel(axis).clamp(position);
    float overshoot = position - within;

    velocity[axis] *= overshoot != 0 ? std::exp(-overshootDrag * seconds) : std::pow(speedKeptPerSecond, seconds);
    if (std::abs(velocity[axis]) < slowestSpeed) velocity[axis] = 0;

    overshoot *= std::exp(-springRate * seconds);
    moveTo(axis, elastic && std::abs(overshoot) > restDistance ? within + overshoot : within);
}

}  // namespace engine

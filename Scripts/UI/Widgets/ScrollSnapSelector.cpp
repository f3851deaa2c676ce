/*
 * Turns wheel notches, step calls and the end of a drag into a page index, then eases the view
 * towards that page. GetSnapPosition goes from index to position and UpdateIndex goes back, so
 * after a drag the index must be updated before the target is read. A step only changes the index
 * and sets a flag; the late update then renews targetPosition, which glide follows from the next
 * frame on.
 */
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"

#include "Scripts/Input/InputController.h"

namespace Kelvara::tolvane {
namespace {

using engine::Vec2;

constexpr float restingDistance = 1e-5F;
constexpr float snappingDistance = 0.009F;

float positionOfPage(int index, int pages) {
    // Of 5 pages, index 2 lies at 2 / 4 = 0.5. A single page would divide by zero, so it lies at
    // 0.
    return pages > 1 ? static_cast<float>(index) / static_cast<float>(pages - 1) : 0;
}

int pageNearest(float position, int pages) {
    // With 5 pages, 0.6 * 4 = 2.4 gives page 2, and a position beyond either end gives the end
    // page. Needs at least one page, since std::clamp requires ordered bounds.
    return std::clamp(engine::roundToInt(position * static_cast<float>(pages - 1)), 0, pages - 1);
}

}  // namespace

ENGINE_COMPONENT(ScrollSnapSelector);

void ScrollSnapSelector::describe(engine::Fields<ScrollSnapSelector>& fields) {
    fields.inherit<ScrollView>();
    ENGINE_FIELDS(fields, hIndex, vIndex, horizontalPages, verticalPages, smooth, m_onChangeIndexEvent, m_onBeginDrag,
                  m_onEndDrag);
    ENGINE_OPERATIONS(fields, doNextUp, doNextDown, doNextLeft, doNextRight);
}

Vec2 ScrollSnapSelector::GetSnapPosition() const {
    Vec2 position = normalizedPosition();
    if (horizontal && horizontalPages > 0) position.x = positionOfPage(hIndex, horizontalPages);
    if (vertical && verticalPages > 0) position.y = positionOfPage(vIndex, verticalPages);
    return position;
}

void ScrollSnapSelector::UpdateIndex() {
    if (horizontal && horizontalPages > 0) {
        hIndex = pageNearest(normalizedPosition().x, horizontalPages);
        // Raised even when the nearest page is the one already chosen.
        m_onChangeIndexEvent.raise();
    }
    if (vertical && verticalPages > 0) {
        vIndex = pageNearest(normalizedPosition().y, verticalPages);
        m_onChangeIndexEvent.raise();
    }
}

void ScrollSnapSelector::step(int& index, int by, int pages) {
    if (by < 0 ? index <= 0 : index >= pages - 1) return;
    index += by;
    forcePositionUpdate = true;
    m_onChangeIndexEvent.raise();
}

void ScrollSnapSelector::scrollerMove() {
    if (!isPointerEnter) return;
    const float notches = InputController::getScrollWheel().y;
    // One page a frame, however many notches came in.
    if (notches > 0) doNextDown();
    if (notches < 0) doNextUp();
}

void ScrollSnapSelector::startAtRow(std::size_t row, std::size_t rowCount) {
    verticalPages = static_cast<int>(rowCount);
    // Rows count from the top but pages from the bottom: row 0 of 5 is page 4.
    vIndex = verticalPages - 1 - static_cast<int>(row);
    initPosition();
}

void ScrollSnapSelector::initPosition() {
    targetPosition = GetSnapPosition();
    ScrollRectUpdateNormalizedPosition(targetPosition).forget();
}

engine::Task<> ScrollSnapSelector::ScrollRectUpdateNormalizedPosition(Vec2 pos) {
    // Kept across the wait and written back, so the pages chosen at the call outlast whatever
    // changes them meanwhile.
    const std::pair pages(hIndex, vIndex);
    co_await engine::nextFrame();
    setNormalizedPosition(pos);
    std::tie(hIndex, vIndex) = pages;
}

void ScrollSnapSelector::onBeginDrag(const engine::PointerEvent& event) {
    ScrollView::onBeginDrag(event);
    dragging = true;
    m_onBeginDrag.raise();
}

void ScrollSnapSelector::onEndDrag(const engine::PointerEvent& event) {
    ScrollView::onEndDrag(event);
    velocity = {};  // The glide takes over; coasting would pull against it.
    UpdateIndex();
    targetPosition = GetSnapPosition();
    dragging = false;
    m_onEndDrag.raise();
}

void ScrollSnapSelector::onLateUpdate() {
    ScrollView::onLateUpdate();
    scrollerMove();
    if (!dragging) glide();
    if (std::exchange(forcePositionUpdate, false)) targetPosition = GetSnapPosition();
}

void ScrollSnapSelector::glide() {
    const Vec2 from = normalizedPosition();
    if (glm::distance(from, targetPosition) < restingDistance) return;
    // At smooth 10, a frame of 0.02 s covers 0.2 of the remaining way. The clamp keeps a long
    // frame from overshooting.
    const Vec2 to = engine::lerp(from, targetPosition, engine::clamp01(smooth * engine::Time::delta()));
    // Easing alone only gets ever closer, so the last short stretch is jumped.
    setNormalizedPosition(glm::distance(to, targetPosition) < snappingDistance ? targetPosition : to);
}

}  // namespace Kelvara::tolvane

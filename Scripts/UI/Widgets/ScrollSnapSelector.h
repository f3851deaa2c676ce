#pragma once

#include "Engine/UI/ScrollView.h"

namespace Kelvara::tolvane {

/// A scroll view that rests on one of several equal pages. Page 0 is the bottom or left end of the content.
class ScrollSnapSelector final : public engine::ScrollView, public engine::HoverHandler {
public:
    static void describe(engine::Fields<ScrollSnapSelector>& fields);

    int hIndex = 0;
    int vIndex = 0;
    int horizontalPages = 1;
    int verticalPages = 1;
    float smooth = 10;  ///< The share of the remaining way that it glides in a frame, for each second of that frame.
    engine::Event<> m_onChangeIndexEvent;
    engine::Event<> m_onBeginDrag;
    engine::Event<> m_onEndDrag;

    /// The normalized position of the current pages.
    engine::Vec2 GetSnapPosition() const;
    /// Takes the pages nearest to where the view is, and raises the change event for each paged axis.
    void UpdateIndex();

    // A step past the first or last page does nothing.
    void doNextUp() { step(vIndex, -1, verticalPages); }
    void doNextDown() { step(vIndex, +1, verticalPages); }
    void doNextLeft() { step(hIndex, -1, horizontalPages); }
    void doNextRight() { step(hIndex, +1, horizontalPages); }
    /// Steps by the wheel while the pointer is over the view.
    void scrollerMove();

    /// Jumps to the current pages in the next frame, by when new content has been laid out.
    void initPosition();
    engine::Task<> ScrollRectUpdateNormalizedPosition(engine::Vec2 pos);

    /// For a list with one row to a page: shows one of so many rows, counted from the top.
    void startAtRow(std::size_t row, std::size_t rowCount);
    std::size_t rowFromTop() const { return static_cast<std::size_t>(verticalPages - 1 - vIndex); }

    void doOnChangeIndexEventInvoke() { m_onChangeIndexEvent.raise(); }

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onPointerEnter(const engine::PointerEvent& /*event*/) override { isPointerEnter = true; }
    void onPointerExit(const engine::PointerEvent& /*event*/) override { isPointerEnter = false; }
    /// The wheel turns pages instead.
    void onWheel(const engine::PointerEvent& /*event*/) override {}

private:
    void onStart() override { targetPosition = GetSnapPosition(); }
    void onLateUpdate() override;
    void step(int& index, int by, int pages);
    void glide();

    engine::Vec2 targetPosition;
    bool dragging = false;
    bool forcePositionUpdate = false;
    bool isPointerEnter = false;
};

}  // namespace Kelvara::tolvane

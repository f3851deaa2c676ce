/*
 * Turns each active child's index into a column and a row of equal cells, and can then size its
 * own box from the same counts.
 */
#include "Engine/UI/GridLayout.h"

namespace engine {

ENGINE_COMPONENT(GridLayout);

void GridLayout::describe(Fields<GridLayout>& fields) {
    fields.field<&GridLayout::cell>("cellSize");
    ENGINE_FIELDS(fields, padding, spacing, columns, fit);
}

void GridLayout::setCellSize(Vec2 size) {
    // Stores first and compares with the old value, so setting the same size causes no new
    // arrangement.
    if (std::exchange(cell, size) != size) invalidate(object());
}

void GridLayout::arrange() {
    constexpr float tolerance = 0.001F;
    const Vec2 pitch = cell + spacing;
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and spacing
    // 10 gives 330 / 110 = 3.
    const float room = box().size().x - padding.total().x + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(1, saturate(room / pitch.x + tolerance));

    int count = 0;
    forEachChild([&](Box& child) {
        place(child, Vec2(padding.left, padding.top) + Vec2(count % perRow, count / perRow) * pitch, cell);
        ++count;
    });
    if (!fit) return;

    // Seven children at three a row make 6 / 3 + 1 = 3 rows. Without children there are 0, and the
    // clamp below drops the negative spacing.
    const Vec2 cells(perRow, count > 0 ? (count - 1) / perRow + 1 : 0);
    const Vec2 needed = glm::max(cells * pitch - spacing, Vec2(0)) + padding.total();
    box().setSize({columns > 0 ? needed.x : box().size().x, needed.y});
}

}  // namespace engine

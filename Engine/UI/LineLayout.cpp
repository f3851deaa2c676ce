/*
 * Serves both directions with one algorithm, in which `along` picks the axis of the line. A first
 * pass over the children measures them, and a second one places them.
 */
#include "Engine/UI/LineLayout.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayout);
ENGINE_COMPONENT(VerticalLayout);

void LineLayout::describe(Fields<LineLayout>& fields) {
    ENGINE_FIELDS(fields, padding, spacing, align, stretch, share, fit);
}

void LineLayout::arrange() {
    float count = 0;
    float length = 0;
    forEachChild([&](const Box& child) {
        ++count;
        length += child.size()[along];
    });
    const float gaps = spacing * std::max(count - 1, 0.0F);

    // Must come before `room` is read, since it changes the box's size.
    if (fit) {
        Vec2 fitted = box().size();
        fitted[along] = length + gaps + padding.total()[along];
        box().setSize(fitted);
    }

    // From here on y counts downwards.
    const int across = 1 - along;
    const Vec2 room = box().size() - padding.total();
    const Vec2 corner{padding.left, padding.top};
    // `align.y` is 1 at the top, where the downward inset is 0, hence the flip.
    const Vec2 leaning{align.x, 1 - align.y};
    // A row 300 wide with children of 100 and 80 and spacing 10 has 110 to spare, so an alignment
    // of 0.5 starts it at 55.
    float reached = share ? 0 : (room[along] - length - gaps) * leaning[along];
    forEachChild([&](Box& child) {
        Vec2 size = child.size();
        // Runs only when there is a child, so `count` is at least 1 here.
        if (share) size[along] = (room[along] - gaps) / count;
        if (stretch) size[across] = room[across];
        Vec2 inset = (room - size) * leaning;
        inset[along] = reached;
        place(child, corner + inset, size);
        reached += size[along] + spacing;
    });
}

}  // namespace engine

#pragma once

#include "Engine/UI/Layout.h"

namespace engine {

/// Puts its active children into equal cells, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void describe(Fields<GridLayout>& fields);

    Margins padding;
    Vec2 spacing{};
    int columns = 0;   ///< With 0, as many as its width holds.
    bool fit = false;  ///< Makes its own box as high as the rows, and as wide as the columns if their number is set.

    Vec2 cellSize() const { return cell; }
    void setCellSize(Vec2 size);

private:
    void arrange() override;

    Vec2 cell{100, 100};
};

}  // namespace engine

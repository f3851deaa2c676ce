#pragma once

#include "Engine/UI/Layout.h"

namespace engine {

/// Lines its active children up, each at its own length.
class LineLayout : public Layout {
public:
    static void describe(Fields<LineLayout>& fields);

    Margins padding;
    float spacing = 0;
    Vec2 align{0.5F, 0.5F};  ///< Where the children lie in spare room: 0 is left or bottom, 1 right or top.
    bool stretch = false;    ///< Makes the children as broad as the line.
    bool share = false;      ///< Gives all children the same length, so that they fill the line.
    bool fit = false;        ///< Makes its own box as long as the line.

protected:
    explicit LineLayout(int axis) : along(axis) {}

private:
    void arrange() override;

    int along;
};

/// Lines its children up from left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// Lines its children up from top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

}  // namespace engine

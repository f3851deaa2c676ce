/*
 * Reads margins and anchors from scene files. Both go through readSides(), which gives a lower
 * left and an upper right pair, except that anchors written as a string are looked up by name.
 */
#include <array>

#include "Engine/UI/Box.h"

namespace engine {
namespace {

// Each entry holds the lower left point, then the upper right, with x before y. Equal points give
// a box of fixed size on that axis; `row` stretches sideways at half height.
constexpr std::array<std::pair<std::string_view, Anchors>, 16> namedAnchors{{
    {"fill", {{0, 0}, {1, 1}}},
    {"center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},
    {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},
    {"right-edge", {{1, 0}, {1, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},
    {"bottom-edge", {{0, 0}, {1, 0}}},
    {"row", {{0, 0.5F}, {1, 0.5F}}},
    {"column", {{0.5F, 0}, {0.5F, 1}}},
}};

/// Reads left, bottom, right and top; fewer numbers stand for both of opposite sides.
std::pair<Vec2, Vec2> readSides(const Json& json, const Reading& reading) {
    // Other lengths are left to the Vec2 codec. As margins, `[10, 20]` means 10 left and right, 20
    // below and above; as anchors, both points are the same.
    if (json.isArray() && json.asArray().size() == 4) {
        const auto sides = fromJson<std::vector<float>>(json, reading);
        return {{sides[0], sides[1]}, {sides[2], sides[3]}};
    }
    const auto both = fromJson<Vec2>(json, reading);
    return {both, both};
}

Anchors anchorsNamed(const Json& name) {
    std::vector<std::string_view> known;
    for (const auto& [candidate, anchors] : namedAnchors) {
        if (candidate == name.asString()) return anchors;
        known.push_back(candidate);
    }
    // This call must not return, as there are no anchors to hand back. The names gathered by the
    // loop go along for the message.
    failUnknown(name, "there is no anchor", name.asString(), known);
}

}  // namespace

void Codec<Margins>::read(const Json& json, Margins& value, const Reading& reading) {
    const auto [low, high] = readSides(json, reading);
    value = {low.x, low.y, high.x, high.y};
}

void Codec<Anchors>::read(const Json& json, Anchors& value, const Reading& reading) {
    if (json.isString())
        value = anchorsNamed(json);
    else
        std::tie(value.min, value.max) = readSides(json, reading);
}

}  // namespace engine

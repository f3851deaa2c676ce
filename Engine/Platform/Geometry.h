#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

/// One whole frame, as triangles in pixels from the upper left. Two that compare equal give the same picture.
struct Geometry {
    using Rgba = std::array<std::uint8_t, 4>;

    enum class Blend {
        Over,      ///< Covers what is there as far as its alpha says.
        Brighten,  ///< Multiplies what is there by one plus its colour.
    };

    struct Vertex {
        float x, y;
        Rgba color;  ///< Already multiplied by its alpha.
        float u, v;  ///< From 0 to 1, from the texture's upper left.
        bool operator==(const Vertex&) const = default;
    };

    struct Clip {
        int x, y, width, height;
        bool operator==(const Clip&) const = default;
    };

    /// A run of triangles that is drawn by one call. Each batch takes its vertices after those of the one before.
    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        std::uint64_t revision;            ///< The texture's, so that new pixels make a different frame.
        Clip clip;
        Blend blend;
        int vertexCount;
        bool operator==(const Batch&) const = default;
    };

    bool operator==(const Geometry&) const = default;

    int width = 0;
    int height = 0;
    Rgba background{};
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;  ///< Three to a triangle.
};

}  // namespace engine

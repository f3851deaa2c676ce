#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Codec.h"

namespace engine {

class Texture;

/// A piece of art, or none. Copies are cheap. The picture is read when it is first drawn, and freed with the last copy,
/// so a stage's art goes with the stage. In content: "folder/name".
class Sprite {
public:
    /// Art is measured in canvas units, and this many of them make one unit of the world.
    static constexpr float unitsPerWorldUnit = 225;

    /// Empty when the content has no such art.
    static Sprite named(std::string_view name);

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has an empty name, no size and no texture.

    /// "folder/name".
    const std::string& name() const;
    /// In canvas units.
    Vec2 size() const;
    /// In world units, around the pivot.
    Rect worldRect() const;
    /// The margins that slicing does not stretch, in canvas units: left, bottom, right, top.
    std::array<float, 4> border() const;
    const std::shared_ptr<Texture>& texture() const;
    /// The same shape in plain white.
    const std::shared_ptr<Texture>& silhouette() const;

private:
    struct Art;
    const Art& data() const;

    std::shared_ptr<const Art> art;
};

/// The sprites of one art folder. It keeps those it has handed out. In content: "folder".
class Atlas {
public:
    Atlas() = default;
    explicit Atlas(std::string folder) : folder(std::move(folder)) {}

    explicit operator bool() const { return !folder.empty(); }
    /// By its name within the folder. Empty when there is none.
    Sprite sprite(std::string_view name) const;

private:
    std::string folder;
    mutable std::map<std::string, Sprite, std::less<>> handedOut;
};

ENGINE_DECLARE_CODEC(Sprite);
ENGINE_DECLARE_CODEC(Atlas);

}  // namespace engine

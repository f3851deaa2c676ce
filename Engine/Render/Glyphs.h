#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Platform/FontFace.h"
#include "Engine/Platform/Texture.h"
#include "Engine/Render/TextStyle.h"

namespace engine {

/// The font faces, opened when first needed, and the characters drawn from them so far, packed into a few textures.
class Glyphs {
public:
    /// A character is kept at this many positions within a pixel, so that small text is both sharp and evenly spaced.
    static constexpr int shifts = 3;

    struct Key {
        FontFace* face;
        char32_t code;
        float pixelSize;
        int shift;
        bool operator==(const Key&) const = default;
    };

    /// A rectangle of a page, in pixels. It has a transparent rim, and no page when the character leaves no ink.
    struct Glyph {
        std::shared_ptr<Texture> page;
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0;  ///< From the pen to its left edge.
        int top = 0;   ///< From the baseline up to its upper edge.
    };

    /// Nothing in here depends on the application, so one serves the whole process.
    static Glyphs& shared();

    FontFace& face(Font font, SystemLanguage language);
    /// Valid until the next call.
    const Glyph& find(const Key& key);
    /// What the faces, the pages and the list of characters take up, in bytes, the list's share estimated. It grows by
    /// a face or a page at a time, up to nine faces and `mostPages` pages.
    [[nodiscard]] std::size_t bytes() const;

    /// When this many pages are full, all are forgotten and what is still on screen is drawn anew.
    static constexpr int mostPages = 24;

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph pack(const FontFace::Bitmap& bitmap);
    void makeRoom(int width, int height);

    std::array<std::array<std::unique_ptr<FontFace>, 3>, 3> faces;  ///< By font, then by script.
    std::unordered_map<Key, Glyph, Hash> glyphs;
    std::shared_ptr<Texture> page;  ///< The one being filled, shelf by shelf.
    int pageCount = 0;
    std::size_t pageBytes = 0;  ///< Of the pages made since they were last forgotten.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace engine

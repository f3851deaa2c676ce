/*
 * Finds a character's picture in a map or, on a miss, rasterizes it and packs it into the current
 * page. Pages fill from left to right in shelves, each as high as its tallest character. Once the
 * last allowed page is full, the map is emptied and packing starts over on a new one; a forgotten
 * page lasts as long as someone else still holds it.
 */
#include "Engine/Render/Glyphs.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view fontFiles[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc"};
constexpr int faceIndices[] = {0, 2, 3};  ///< Japanese (with Latin), Simplified and Traditional Chinese.
constexpr int rim = 1;
/// In pixels, unless a character needs more.
constexpr int usualPageSide = 512;

std::size_t scriptOf(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified) return 1;
    return language == SystemLanguage::ChineseTraditional ? 2 : 0;
}

}  // namespace

Glyphs& Glyphs::shared() {
    static Glyphs glyphs;
    return glyphs;
}

FontFace& Glyphs::face(Font font, SystemLanguage language) {
    const auto file = static_cast<std::size_t>(font);
    const std::size_t script = scriptOf(language);
    std::unique_ptr<FontFace>& face = faces[file][script];
    if (!face) face = std::make_unique<FontFace>(fontFiles[file], faceIndices[script]);
    return *face;
}

const Glyphs::Glyph& Glyphs::find(const Key& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    // Packs before inserting, because packing may empty the map: the new entry then lands in the
    // emptied map instead of being lost with the rest.
    Glyph glyph = pack(key.face->rasterize(key.code, key.pixelSize, static_cast<float>(key.shift) / shifts));
    return glyphs.emplace(key, std::move(glyph)).first->second;
}

std::size_t Glyphs::bytes() const {
    // A character costs its entry, with the links and the hash that the map keeps beside it, and a bucket.
    constexpr std::size_t perCharacter = sizeof(decltype(glyphs)::value_type) + 2 * sizeof(void*);
    std::size_t total = pageBytes + glyphs.size() * perCharacter + glyphs.bucket_count() * sizeof(void*);
    for (const auto& byScript : faces)
        for (const auto& face : byScript) total += face ? face->bytes() : 0;
    return total;
}

std::size_t Glyphs::Hash::operator()(const Key& key) const {
    // Doubling tells half pixels apart: size 20.5 with shift 1 gives 41 * 3 + 1 = 124. Sizes 20.3
    // and 20.4 share a hash, which `==` sorts out. The move by 21 bits clears the range of Unicode
    // code points.
    const auto sizeAndShift =
        static_cast<std::size_t>(key.pixelSize * 2) * shifts + static_cast<std::size_t>(key.shift);
    return std::hash<FontFace*>{}(key.face) + (sizeAndShift << 21U) + key.code;
}

Glyphs::Glyph Glyphs::pack(const FontFace::Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int width = bitmap.width + 2 * rim;
    const int height = bitmap.height + 2 * rim;
    // Comes before `page` and the shelf are read, as it may change both.
    makeRoom(width, height);
    const auto target = page->editRows(shelfY, height).begin() + (shelfY + rim) * page->width + shelfX + rim;
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width, target + row * page->width);
    }
    // The rectangle includes the rim, so its left edge moves out and its top edge up by as much.
    Glyph glyph{page, shelfX, shelfY, width, height, bitmap.left - rim, bitmap.top + rim};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return glyph;
}

void Glyphs::makeRoom(int width, int height) {
    // On a page 512 wide, a character of 20 at 500 would end at 520, so it opens the next shelf.
    if (page && shelfX + width > page->width) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (page && width <= page->width && shelfY + height <= page->height) return;
    if (pageCount == mostPages) {
        glyphs.clear();
        pageCount = 0;
        pageBytes = 0;
    }
    page = std::make_shared<Texture>(Texture::Format::Coverage, std::max(usualPageSide, width),
                                     std::max(usualPageSide, height));
    ++pageCount;
    pageBytes += page->bytes().size();
    shelfX = shelfY = shelfHeight = 0;
}

}  // namespace engine

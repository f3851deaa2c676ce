/*
 * Turns art names from the content into art records that sprites share. A sprite asks a map of
 * weak references for living art before it loads any, and its accessors read through one function
 * that puts a blank record in place of missing art. An atlas adds its folder to a name and keeps
 * strong copies of what it finds.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Content.h"
#include "Engine/Platform/Texture.h"

namespace engine {
namespace {
constexpr std::string_view artKind = "art";
}

struct Sprite::Art {
    Art() = default;
    explicit Art(std::string_view artName) : name(artName) {
        const Json& info = content().info(artKind, name);
        size = {fromJson<float>(info["width"]), fromJson<float>(info["height"])};
        readJson(info["pivot"], pivot);
        // Forces exactly four margins, so the copy cannot overrun the array: [5, 5] becomes 5, 5,
        // 0, 0.
        auto margins = fromJson<std::vector<float>>(info["border"]);
        margins.resize(border.size());
        std::ranges::copy(margins, border.begin());
        texture = std::make_shared<Texture>(content().path(artKind, name));
    }

    std::string name;
    Vec2 size{};
    Vec2 pivot{0.5F, 0.5F};
    std::array<float, 4> border{};
    std::shared_ptr<Texture> texture;
    // Mutable because sprites hold their art as const, yet this is made on first request.
    mutable std::shared_ptr<Texture> silhouette;
};

Sprite Sprite::named(std::string_view name) {
    struct InUse final : Service {
        std::map<std::string, std::weak_ptr<const Art>, std::less<>> byName;
    };

    Sprite sprite;
    auto& inUse = service<InUse>().byName;
    // Once the last sprite is gone the entry locks to null, and the next line loads the art again
    // and replaces it.
    if (const auto known = inUse.find(name); known != inUse.end()) sprite.art = known->second.lock();
    if (!sprite && content().has(artKind, name)) inUse[std::string(name)] = sprite.art = std::make_shared<Art>(name);
    return sprite;
}

const std::string& Sprite::name() const { return data().name; }

Vec2 Sprite::size() const { return data().size; }

Rect Sprite::worldRect() const {
    const Vec2 extent = size() / unitsPerWorldUnit;
    // Art of 450 by 225 with a centred pivot gives a minimum of (-1, -0.5) and a size of (2, 1).
    return {-data().pivot * extent, extent};
}

std::array<float, 4> Sprite::border() const { return data().border; }

const std::shared_ptr<Texture>& Sprite::texture() const { return data().texture; }

const std::shared_ptr<Texture>& Sprite::silhouette() const {
    if (art && !art->silhouette) {
        art->silhouette = std::make_shared<Texture>(art->texture->file, Texture::Format::Silhouette);
    }
    return data().silhouette;
}

const Sprite::Art& Sprite::data() const {
    // Static because the accessors return references into it.
    static const Art none;
    return art ? *art : none;
}

Sprite Atlas::sprite(std::string_view name) const {
    if (const auto known = handedOut.find(name); known != handedOut.end()) return known->second;
    // An empty result is kept too, so a name that was not found stays empty for this atlas.
    return handedOut[std::string(name)] = Sprite::named(folder + '/' + std::string(name));
}

void Codec<Sprite>::read(const Json& json, Sprite& value, const Reading&) {
    value = json.asString().empty() ? Sprite() : Sprite::named(content().nameIn(json, artKind));
}

void Codec<Atlas>::read(const Json& json, Atlas& value, const Reading&) {
    std::vector<std::string_view> folders = content().names(artKind);
    // "a/b/c" becomes "a/b", and a name without a slash stays whole.
    for (std::string_view& name : folders) name = name.substr(0, name.rfind('/'));
    const std::string& folder = json.asString();
    if (std::ranges::count(folders, folder) == 0) failUnknown(json, "there is no art folder named", folder, folders);
    value = Atlas(folder);
}

}  // namespace engine

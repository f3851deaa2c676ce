/*
 * Turns the recipes and SVG files under Art into pixel files and an index of them. Drawing comes
 * first, in parallel, and yields sprites with a hash and a description; naming then runs on one
 * thread, so that clashes are settled in a fixed order; last, the pictures are put into the
 * output, in parallel again. Results are cached under digests of what they were made from, so
 * nothing in the cache has to be invalidated.
 */
#include "Tools/ContentBuild/Assets/Art.h"

#include "Engine/Core/Content.h"
#include "Tools/ContentBuild/Assets/Svg.h"
#include "Tools/ContentBuild/Support/Parallel.h"
#include "Tools/ContentBuild/Support/Process.h"

namespace content {
namespace {

/// Raise this when the same drawing is to give another picture or description.
constexpr auto cacheVersion = "art-2";

struct Sprite {
    std::string stem;
    std::string hash;  ///< Of its SVG.
    Json description;
    std::string svg;  ///< Empty when its picture is known to be in the cache.

    // The svg is left out, so a sprite read back from a list file has none and cannot be
    // rasterised again. It is of use only while its pixels file exists.
    ENGINE_RECORD(stem, hash, description)
};

/// An SVG file or a recipe, and what comes of it.
struct Drawing {
    const Source* source;
    std::vector<Sprite> sprites;
};

// One object serves all parallel work. Its folders and the kit's hash are fixed by the
// constructor, and draw() writes only to the Drawing that it is given.
class ArtBuild {
public:
    ArtBuild(const ArtFolders& folders, Report& report)
        : kit(folders.kit), cache(folders.cache / cacheVersion), kitHash(hashOfKit(kit)), report(report) {}

    void draw(Drawing& drawing) const {
        const Source& source = *drawing.source;
        report.attempt(source.origin(), [&] {
            // Assigned only when every sprite has been made; a throw on the way leaves the list
            // empty, so a broken recipe adds no entries.
            drawing.sprites = source.name.ends_with(".py") ? spritesOfRecipe(source)
                                                           : std::vector{spriteOf(source.stem(), source.bytes)};
        });
    }

    /// Takes the sprite's picture from the cache, making it first when it is not there.
    std::string picture(const Sprite& sprite) const {
        if (!isCached(sprite)) writeFile(pictureFile(sprite), rasterizeSvg(sprite.svg));
        return engine::readFile(pictureFile(sprite));
    }

private:
    static Sprite spriteOf(std::string stem, const std::string& svg) {
        try {
            return {stem, digest(svg), describeSvg(svg), svg};
        } catch (const std::runtime_error& fault) {
            // A recipe may give many drawings while the report's origin names only the recipe, so
            // the stem tells which one is at fault.
            throw std::runtime_error(fmt::format("{}.svg: {}", stem, fault.what()));
        }
    }

    std::vector<Sprite> spritesOfRecipe(const Source& recipe) const {
        // The key covers both the kit and the recipe, so a change to either one leads to another
        // list file and a new run.
        const Path listFile = cache / (digest(kitHash + recipe.hash) + ".json");
        if (std::filesystem::exists(listFile)) {
            auto known = engine::fromJson<std::vector<Sprite>>(Json::parse(engine::readFile(listFile)));
            // One missing picture is enough to run the recipe again, since the list holds no SVG
            // to make it from.
            if (std::ranges::all_of(known, [&](const Sprite& sprite) { return isCached(sprite); })) return known;
        }
        std::vector<Sprite> sprites = run(recipe);
        // Written before the pictures exist. If the build stops in between, the check above finds
        // them missing and runs the recipe again.
        writeFile(listFile, engine::toJson(sprites).text());
        return sprites;
    }

    /// The safe path keeps a recipe from importing its neighbours, whose changes the cache would not see.
    std::vector<Sprite> run(const Source& recipe) const {
        const TemporaryFolder scratch;
        // The fixed hash seed keeps the order of Python's sets of strings the same in each run, so
        // that the same recipe gives the same SVG and hash. With -B no bytecode files are left in
        // the kit's folder.
        runProgram({"env", "PYTHONPATH=" + kit.string(), "PYTHONSAFEPATH=1", "PYTHONHASHSEED=0", "python3", "-B",
                    recipe.path, scratch.path});
        std::vector<Sprite> sprites;
        for (const Path& file : filesUnder(scratch.path))
            sprites.push_back(spriteOf(file.stem(), engine::readFile(file)));
        return sprites;
    }

    // Sprites with identical SVG share one file, whatever their names.
    Path pictureFile(const Sprite& sprite) const { return cache / (sprite.hash + ".pixels"); }
    bool isCached(const Sprite& sprite) const { return std::filesystem::exists(pictureFile(sprite)); }

    // Must stay declared above kitHash, which the constructor works out from this member; members
    // are initialised in the order of declaration.
    Path kit;
    Path cache;
    std::string kitHash;
    Report& report;
};

/// A sprite under its full name.
struct Entry {
    std::string name;
    const Sprite* sprite;
    const Source* source;

    std::string file() const { return "art/" + name + ".pixels"; }
};

// The first to draw a name keeps it; a later one is reported and gets no entry. The entries point
// into `drawings`, which must outlive them and not be resized.
std::vector<Entry> nameSprites(const std::vector<Drawing>& drawings, Report& report) {
    std::vector<Entry> entries;
    std::map<std::string, const Source*> drawnBy;
    for (const auto& [source, sprites] : drawings) {
        for (const Sprite& sprite : sprites) {
            // A sprite "box" from Art/ui/frames.py becomes Art/ui/box and then ui/box: it keeps
            // the folder of its source but not the source's own file name.
            const std::string name = Path(source->name).replace_filename(sprite.stem).lexically_relative("Art");
            if (const auto [first, isNew] = drawnBy.emplace(name, source); isNew)
                entries.push_back({name, &sprite, source});
            else
                report.add(source->origin(), "{} draws \"{}\" too; rename one", first->second->name, name);
        }
    }
    return entries;
}

}  // namespace

std::string hashOfKit(const Path& kit) {
    std::string hashes;
    for (const Path& file : filesUnder(kit))
        if (file.extension() == ".py") hashes += digest(engine::readFile(file));
    return digest(hashes);
}

Json buildArt(const Sources& sources, const ArtFolders& folders, Output& output, Report& report) {
    const ArtBuild build(folders, report);
    std::vector<Drawing> drawings;
    // Recipes come before SVG files, so when both draw one name the recipe keeps it.
    for (const auto* extension : {".py", ".svg"})
        for (const Source* source : sources.under("Art", extension)) drawings.push_back({source});
    inParallel(drawings, [&](Drawing& drawing) { build.draw(drawing); });

    const std::vector<Entry> entries = nameSprites(drawings, report);
    inParallel(entries, [&](const Entry& entry) {
        report.attempt(entry.source->origin(), [&] {
            // The key holds the cache version as well, so raising that changes every key. The
            // picture is made or read only if put() calls for it.
            output.put(entry.file(), cacheVersion + entry.sprite->hash, [&] { return build.picture(*entry.sprite); });
        });
    });

    Json::Members index;
    for (const Entry& entry : entries)
        index.emplace_back(entry.name, entry.sprite->description).value.set("file", entry.file());
    return index;
}

}  // namespace content

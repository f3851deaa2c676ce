/*
 * Loads the files of all content roots into one map and serves them by name or by folder. The
 * constructor reads and hashes the bytes; parse must follow before the YAML of a source can be
 * evaluated. use() marks a source as used and reportUnused reads those marks, so it belongs after
 * the steps that evaluate. The pointers handed out stay valid as long as the Sources object, since
 * nothing is removed from the map.
 */
#include "Tools/ContentBuild/Sources.h"

#include "Engine/Core/Content.h"
#include "Tools/ContentBuild/Support/Parallel.h"

namespace content {

const Node& Source::use() const {
    // The flag is mutable and atomic, so several threads can mark the same file through a const
    // reference.
    isUsed = true;
    return yaml;
}

Sources::Sources(const std::vector<Path>& roots) {
    for (const Path& root : roots) {
        for (const Path& path : filesUnder(root)) {
            const std::string name = path.lexically_relative(root);
            // A name already seen in an earlier root finds the same entry, and the fields below
            // are overwritten.
            Source& source = files[name];
            source.name = name;
            source.path = path;
            source.bytes = engine::readFile(path);
        }
    }
    inParallel(all(), [](Source* source) { source->hash = digest(source->bytes); });
}

std::vector<Source*> Sources::all() {
    std::vector<Source*> sources;
    for (auto& [name, source] : files) sources.push_back(&source);
    return sources;
}

std::string Sources::hash() const {
    std::string listing;
    // The map is ordered by name, so the same files give the same listing each time.
    for (const auto& [name, source] : files) listing += name + source.hash;
    return digest(listing);
}

bool Sources::parse(Report& report) {
    std::atomic<bool> isAllRead = true;
    inParallel(all(), [&](Source* source) {
        if (!source->name.ends_with(".yaml")) return;
        const auto read = [&] { source->yaml = parseYaml(source->bytes, source->path.native(), report); };
        if (!report.attempt(source->origin(), read)) isAllRead = false;
    });
    return isAllRead;
}

void Sources::reportUnused(Report& report) const {
    for (const auto& [name, source] : files) {
        if (!name.ends_with(".yaml") || source.isUsed) continue;
        report.add(source.origin(), "nothing uses this file; {}",
                   name.starts_with("Tables/") ? "declare its kind of table in Tools/ContentBuild/Tables"
                                               : "include it or its folder in a scene");
    }
}

const Source* Sources::find(const std::string& name) const {
    const auto file = files.find(name);
    return file != files.end() ? &file->second : nullptr;
}

const Source& Sources::at(const std::string& name) const {
    const Source* source = find(name);
    if (!source) throw std::runtime_error("the content has no " + name);
    return *source;
}

std::vector<const Source*> Sources::under(std::string_view folder, std::string_view extension) const {
    const std::string prefix = std::string(folder) + '/';
    std::vector<const Source*> found;
    // Names with the prefix lie side by side in the map, so the walk can stop at the first other
    // one. The slash in the prefix keeps "StagesOld/a.yaml" out of "Stages".
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        if (file->first.ends_with(extension)) found.push_back(&file->second);
    std::ranges::sort(found, naturallyBefore, &Source::name);
    return found;
}

std::vector<const Source*> Sources::in(std::string_view folder, std::string_view extension) const {
    std::vector<const Source*> found = under(folder, extension);
    // For "Stages" the last slash must be at 6: "Stages/quay.yaml" stays, while
    // "Stages/old/quay.yaml" has it at 10 and goes.
    std::erase_if(found, [&](const Source* source) { return source->name.rfind('/') != folder.size(); });
    return found;
}

}  // namespace content

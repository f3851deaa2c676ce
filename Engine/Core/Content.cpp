/*
 * Keeps an index of assets by kind and name, and reads their files only when asked. `mount` and
 * `addDocument` fill `kinds`, and the lookups that need an asset go through `entry`, which throws
 * if there is none. `nameIn` makes the same check for a content field, but fails on that field.
 * Parsed documents are held weakly, so they are shared just as long as someone uses them.
 */
#include "Engine/Core/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace engine {

std::string readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On an error `file_size` returns the largest possible number, so it must not be used as a
    // length.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void Content::mount(const std::string& folder) { mount(folder, Json::parse(readFile(folder + "/index.json"))); }

void Content::mount(const std::string& folder, const Json& index) {
    for (const auto& [kind, entries] : index.asObject()) {
        for (const auto& [name, info] : entries.asObject()) {
            // "project" is not a kind: its entries are settings, kept apart in `projectEntry`, so
            // no asset lookup finds them.
            if (kind == "project")
                projectEntry.set(name, info);
            else
                kinds[kind][name] = {.info = info, .path = folder + '/' + fromJson<std::string>(info["file"])};
        }
    }
}

void Content::addDocument(std::string_view kind, const std::string& name, Json document) {
    Entry& added = kinds[std::string(kind)][name];
    // `added` owns the document and `parsed` merely observes it. Without the owner the document
    // would be gone once its users let go, and `document` would look for a file that does not
    // exist.
    added.parsed = added.added = std::make_shared<const Json>(std::move(document));
}

bool Content::has(std::string_view kind, std::string_view name) const {
    const auto entries = kinds.find(kind);
    return entries != kinds.end() && entries->second.contains(name);
}

std::vector<std::string_view> Content::names(std::string_view kind) const {
    std::vector<std::string_view> all;
    if (const auto entries = kinds.find(kind); entries != kinds.end())
        for (const auto& named : entries->second) all.push_back(named.first);
    return all;
}

std::string Content::nameIn(const Json& field, std::string_view kind) const {
    // Read as authored, so an asset called "12" may be named by the bare number 12.
    auto name = fromJson<std::string>(field, {.isAuthored = true});
    if (!has(kind, name)) failUnknown(field, fmt::format("there is no {} named", kind), name, names(kind));
    return name;
}

const Content::Entry& Content::entry(std::string_view kind, std::string_view name) const {
    if (!has(kind, name)) throw std::runtime_error(fmt::format("there is no {} named \"{}\"", kind, name));
    return kinds.find(kind)->second.find(name)->second;
}

const Json& Content::info(std::string_view kind, std::string_view name) const { return entry(kind, name).info; }
const std::string& Content::path(std::string_view kind, std::string_view name) const { return entry(kind, name).path; }
std::string Content::read(std::string_view kind, std::string_view name) const { return readFile(path(kind, name)); }

std::shared_ptr<const Json> Content::document(std::string_view kind, std::string_view name) {
    // `entry` gives a const reference for the sake of the const lookups; this method is not const,
    // so it may fill the cache. Once the last holder lets go, the next call parses the file again.
    auto& parsed = const_cast<Entry&>(entry(kind, name)).parsed;
    auto document = parsed.lock();
    if (!document) parsed = document = std::make_shared<const Json>(Json::parse(read(kind, name)));
    return document;
}

std::string TextAsset::text() const { return *this ? content().read("table", name) : std::string(); }

void Codec<TextAsset>::read(const Json& json, TextAsset& value, const Reading&) {
    value.name = content().nameIn(json, "table");
}

}  // namespace engine

#pragma once

#include <map>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Service.h"

namespace engine {

/// The built content, found through its `index.json`:
///
///     {"project": {"scenes": [names in build order], "globals": {name: start value}},
///      kind: {name: {"file": path from the index's folder, ...}}}
///
/// The kinds are scene, template, table, art, audio and movie. Until a folder is mounted there is no content.
class Content final : public Service {
public:
    /// Adds a folder of built content; its entries replace those of the same name. Throws when it has no index.
    void mount(const std::string& folder);
    /// The same with an index that is not on disk.
    void mount(const std::string& folder, const Json& index);
    /// Adds a scene or template that is not on disk.
    void addDocument(std::string_view kind, const std::string& name, Json document);

    const Json& project() const { return projectEntry; }
    bool has(std::string_view kind, std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string_view> names(std::string_view kind) const;
    /// Reads an asset's name from a field, and fails with a remedy when there is no such asset.
    std::string nameIn(const Json& field, std::string_view kind) const;

    // These throw when there is no such asset.
    const Json& info(std::string_view kind, std::string_view name) const;
    const std::string& path(std::string_view kind, std::string_view name) const;
    std::string read(std::string_view kind, std::string_view name) const;
    /// The parsed file, shared with everyone else who still holds it.
    std::shared_ptr<const Json> document(std::string_view kind, std::string_view name);

private:
    struct Entry {
        Json info;
        std::string path;
        std::weak_ptr<const Json> parsed;
        std::shared_ptr<const Json> added;
    };
    const Entry& entry(std::string_view kind, std::string_view name) const;

    Json projectEntry;
    std::map<std::string, std::map<std::string, Entry, std::less<>>, std::less<>> kinds;
};

inline Content& content() { return service<Content>(); }

/// The whole file. Throws when it cannot be read.
std::string readFile(const std::string& path);

/// A table, sealed or plain, as a field names it.
struct TextAsset {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    /// Empty when the field is unset.
    std::string text() const;
};

ENGINE_DECLARE_CODEC(TextAsset);

}  // namespace engine

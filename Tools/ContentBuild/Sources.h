#pragma once

#include <atomic>
#include <map>

#include "Tools/ContentBuild/Support/Files.h"
#include "Tools/ContentBuild/Yaml/Node.h"

namespace content {

/// One authored file.
struct Source {
    std::string name;  ///< From its content root: "Stages/quay.yaml".
    Path path;
    std::string bytes;
    std::string hash;
    Node yaml;
    mutable std::atomic<bool> isUsed = false;

    std::string stem() const { return path.stem(); }
    Origin origin() const { return Origin::in(path.native(), 1); }
    /// Its YAML, noting that it has found a use.
    const Node& use() const;
};

/// The files of all content roots. A file of a later root takes the place of an earlier one of the same name.
class Sources {
public:
    explicit Sources(const std::vector<Path>& roots);

    /// Changes whenever any file does.
    std::string hash() const;
    /// Parses every YAML file. False when one is not YAML.
    bool parse(Report& report);
    /// Reports the YAML files that nothing has used.
    void reportUnused(Report& report) const;

    /// Null when there is none.
    const Source* find(const std::string& name) const;
    /// Throws when there is none.
    const Source& at(const std::string& name) const;
    /// The files with that extension in a folder and below it, in natural order.
    std::vector<const Source*> under(std::string_view folder, std::string_view extension) const;
    /// The same without those of its subfolders.
    std::vector<const Source*> in(std::string_view folder, std::string_view extension) const;

private:
    std::vector<Source*> all();

    std::map<std::string, Source> files;
};

}  // namespace content

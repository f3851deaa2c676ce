#pragma once

#include <filesystem>
#include <string_view>

#include "Engine/Platform/StoreFault.h"

namespace engine {

/// The folder that holds a player's data, held by one running copy of the game at a time.
class DataFolder {
public:
    /// Where the user's data for this application belongs: under `XDG_DATA_HOME`, else under `~/.local/share`.
    static std::filesystem::path standardPath(std::string_view applicationName);

    /// Creates the folder if need be and takes hold of it. Throws a `StoreFailure` when it cannot be used or another
    /// copy holds it. The system lets go for a copy that crashes.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace engine

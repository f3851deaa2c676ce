#pragma once

#include <filesystem>
#include <fstream>

#include "Engine/Platform/Crypto.h"

namespace engine {

/// An empty folder that is deleted, with all in it, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directories(path); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("tolvane-" + crypto::newGuid());
};

}  // namespace engine

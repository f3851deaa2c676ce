#pragma once

#include <filesystem>

#include "Engine/Platform/Crypto.h"

namespace tools {

/// A new, empty folder that is deleted, with all in it, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tolvane-" + engine::crypto::newGuid());
};

}  // namespace tools

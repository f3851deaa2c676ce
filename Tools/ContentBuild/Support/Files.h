#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Path = std::filesystem::path;

/// Replaces the file in one step, making its folders, so that no reader sees half of it.
void writeFile(const Path& file, std::string_view bytes);

/// Every file in the folder and below it, in natural order and without hidden ones; none when there is no such folder.
std::vector<Path> filesUnder(const Path& folder);

/// Orders names as people count: "frame_2" comes before "frame_10".
bool naturallyBefore(std::string_view first, std::string_view second);

/// The SHA-256 of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

/// A new, empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return folder; }

private:
    Path folder;
};

}  // namespace content

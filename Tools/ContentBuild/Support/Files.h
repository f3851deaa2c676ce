#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Tools/Support/Files.h"
#include "Tools/Support/TemporaryFolder.h"

namespace content {

using Path = std::filesystem::path;
using tools::digest;
using tools::TemporaryFolder;
using tools::writeFile;

/// Every file in the folder and below it, in natural order and without hidden ones; none when there is no such folder.
std::vector<Path> filesUnder(const Path& folder);

/// Orders names as people count: "frame_2" comes before "frame_10".
bool naturallyBefore(std::string_view first, std::string_view second);

}  // namespace content

/*
 * Lists the files of a folder tree and defines the natural order by which sources and reports are
 * sorted.
 */
#include "Tools/ContentBuild/Support/Files.h"

#include <algorithm>
#include <cstring>

namespace content {

namespace fs = std::filesystem;

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHidden = entry.path().filename().native().starts_with('.');
        if (entry.is_regular_file() && !isHidden) files.push_back(entry.path());
    }
    // The directory iterator promises no order, so sorting is what makes the list repeatable.
    std::ranges::sort(files, [](const Path& a, const Path& b) { return naturallyBefore(a.native(), b.native()); });
    return files;
}

bool naturallyBefore(std::string_view first, std::string_view second) {
    // strverscmp needs terminated strings, which a string_view need not be, hence the copies.
    return strverscmp(std::string(first).c_str(), std::string(second).c_str()) < 0;
}

}  // namespace content

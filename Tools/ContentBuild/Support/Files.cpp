#include "Tools/ContentBuild/Support/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "Engine/Platform/Crypto.h"

namespace content {

namespace fs = std::filesystem;

void writeFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const Path draft = file.parent_path() / fmt::format(".{}.draft", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHidden = entry.path().filename().native().starts_with('.');
        if (entry.is_regular_file() && !isHidden) files.push_back(entry.path());
    }
    std::ranges::sort(files, [](const Path& a, const Path& b) { return naturallyBefore(a.native(), b.native()); });
    return files;
}

bool naturallyBefore(std::string_view first, std::string_view second) {
    return strverscmp(std::string(first).c_str(), std::string(second).c_str()) < 0;
}

std::string digest(std::string_view bytes) {
    return engine::crypto::toHex(engine::crypto::hash(engine::crypto::HashKind::SHA256, bytes));
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "tolvane-content-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace content

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Engine/Platform/Crypto.h"

namespace tools {

/// Replaces the file in one step, making its folders, so that no reader sees half of it.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.parent_path() / ("." + std::to_string(gettid()) + ".draft");
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

/// The folder of the running program, which the build makes as `build/<preset>` inside the project's folder.
inline std::filesystem::path buildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

/// The project's folder, found from the running program rather than from where it was compiled: a compiler cache may
/// hand one checkout an object compiled in another.
inline std::filesystem::path projectFolder() { return buildFolder().parent_path().parent_path(); }

/// The SHA-256 of the bytes, in hexadecimal.
inline std::string digest(std::string_view bytes) {
    return engine::crypto::toHex(engine::crypto::hash(engine::crypto::HashKind::SHA256, bytes));
}

}  // namespace tools

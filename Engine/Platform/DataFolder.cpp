/*
 * Chooses the folder for saves by the XDG convention, creates it and holds an `flock` on it for as
 * long as the object lives. The lock belongs to the open descriptor, so closing that releases it.
 */
#include "Engine/Platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

StoreFailure unusable(const fs::path& path, int systemError) {
    return {"Cannot keep saves in " + path.string() + ": " + std::strerror(systemError) + ".",
            storeFaultOf(systemError)};
}

}  // namespace

fs::path DataFolder::standardPath(std::string_view applicationName) {
    // A relative path here is passed over, as the XDG standard asks, and so is an unset variable,
    // which arrives as an empty path.
    if (const fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / applicationName;
    if (const fs::path home = environmentPath("HOME"); !home.empty()) return home / ".local/share" / applicationName;
    throw std::runtime_error("There is no home folder to keep saves in. Name a folder with --data-dir.");
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    std::error_code error;
    // The result is true only if a folder was created, so one that already exists keeps its
    // permissions.
    if (fs::create_directories(_path, error)) fs::permissions(_path, fs::perms::owner_all, error);
    if (error) throw unusable(_path, error.value());

    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw unusable(_path, errno);

    // Any other failure means a file system without locks, which is no reason to keep the player out.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor must be
        // closed here.
        close(_lock);
        throw StoreFailure(
            "The game is already running with the saves in " + _path.string() + ". Close that copy first.",
            StoreFault::inUse);
    }
}

DataFolder::~DataFolder() { close(_lock); }

}  // namespace engine

/*
 * Sorts failures to store data into the few kinds of `StoreFault`, from the system's error number
 * or, when that is lost, by examining the file and its folder.
 */
#include "Engine/Platform/StoreFault.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace engine {
namespace {

/// Less than a save needs, with its log.
constexpr std::uintmax_t leastRoomBytes = std::uintmax_t{1} << 20;

}  // namespace

StoreFault storeFaultOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreFault::diskFull;
        case EROFS:
        case EACCES:
        case EPERM: return StoreFault::readOnly;
        case EWOULDBLOCK: return StoreFault::inUse;
        default: return StoreFault::other;
    }
}

StoreFault storeFaultOfLostWrite(const std::filesystem::path& file) {
    // A file that does not exist yet is no fault, so the search moves on.
    for (const std::filesystem::path& each : {file, file.parent_path()})
        if (access(each.c_str(), W_OK) != 0 && errno != ENOENT) return storeFaultOf(errno);
    rlimit sizeLimit{};
    // Any finite limit on file size counts as a full disk, however much room is left.
    const bool isSizeLimited = getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY;
    std::error_code error;
    const auto room = std::filesystem::space(file.parent_path(), error);
    return isSizeLimited || (!error && room.available < leastRoomBytes) ? StoreFault::diskFull : StoreFault::other;
}

}  // namespace engine

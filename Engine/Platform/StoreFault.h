#pragma once

#include <filesystem>
#include <stdexcept>

#include "Engine/Core/Codec.h"

namespace engine {

/// Why the disk refuses a store, in terms the player can act on.
ENGINE_ENUM_CLASS(StoreFault, none, diskFull, readOnly, inUse, other)

/// What the system reported, as a fault: no room, no right to write, or someone else's lock.
StoreFault storeFaultOf(int systemError);
/// The likely fault of a write to the file that failed for a reason that was lost: the file or its folder may not be
/// written, or there is no room on its disk, or none that the program may take, since files cannot grow past its limit.
StoreFault storeFaultOfLostWrite(const std::filesystem::path& file);

/// A store that cannot be used or written, and why.
struct StoreFailure : std::runtime_error {
    StoreFailure(const std::string& message, StoreFault fault) : std::runtime_error(message), fault(fault) {}

    StoreFault fault;
};

}  // namespace engine

/*
 * Builds the message for a dead reference from the demangled name of its pointer type.
 */
#include "Engine/Core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

void detail::throwDeadReference(const std::type_info& pointerType) {
    // The demangled name comes from malloc, so free has to release it; on failure it is null and
    // the message falls back to "reference".
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw DeadReference(std::string("followed an unset or destroyed ") + (readable ? readable.get() : "reference"));
}

}  // namespace engine

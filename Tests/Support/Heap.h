#pragma once

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <cstddef>

namespace Kelvara::tolvane {

/// The bytes the process has allocated and not yet freed.
inline std::size_t heapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace Kelvara::tolvane

/*
 * Keeps the registry of table kinds and finds the first kind whose pattern covers a name.
 */
#include "Tools/ContentBuild/Table.h"

#include <fnmatch.h>

namespace content {

std::vector<TableKind>& TableKind::all() {
    // Made on the first call, because the Table constants of other files register during static
    // initialization, in no fixed order between files.
    static std::vector<TableKind> kinds;
    return kinds;
}

const TableKind* TableKind::of(const std::string& name) {
    const auto covers = [&](const TableKind& kind) { return fnmatch(kind.pattern, name.c_str(), 0) == 0; };
    const auto kind = std::ranges::find_if(all(), covers);
    return kind != all().end() ? &*kind : nullptr;
}

}  // namespace content

#pragma once

#include <algorithm>
#include <vector>

namespace Kelvara::tolvane {

template <class Value>
bool isListed(const std::vector<Value>& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Appends the value unless it is listed already. Returns whether it was new.
template <class Value>
bool addOnce(std::vector<Value>& list, const Value& value) {
    if (isListed(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace Kelvara::tolvane

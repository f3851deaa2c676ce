#pragma once

#include <stdexcept>

namespace Kelvara::tolvane {

/// A pickup that can be taken only once was recorded a second time.
class PickupedIDAcquiredException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An item id is not in the catalogue.
class ItemUndefinedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Kelvara::tolvane

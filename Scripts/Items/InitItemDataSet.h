#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// How many of an item a new play starts with.
struct InitItemDataSet {
    int id = 0;
    int count = 0;

    ENGINE_RECORD(id, count)
};

}  // namespace Kelvara::tolvane

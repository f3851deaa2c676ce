#pragma once

#include <vector>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The base of records that apply when a stage is entered by one particular entrance.
struct EntranceIndexDataSet {
    int enterIndex = 0;

    bool isCurrentEntrance() const;

    /// The first row for the entrance that was taken. Null when there is none, or no hub.
    template <class Row>
    static const Row* currentOf(const std::vector<Row>& rows) {
        const auto row = std::ranges::find_if(rows, &Row::isCurrentEntrance);
        return row != rows.end() ? &*row : nullptr;
    }

    ENGINE_RECORD(enterIndex)
};

struct StartIndexDataSet : EntranceIndexDataSet {
    int spriteIndex = 0;

    ENGINE_DERIVED_RECORD(EntranceIndexDataSet, spriteIndex)
};

struct StartPositionDataSet : EntranceIndexDataSet {
    engine::Vec3 position{};
    engine::Vec3 scale{1, 1, 1};

    ENGINE_DERIVED_RECORD(EntranceIndexDataSet, position, scale)
};

}  // namespace Kelvara::tolvane

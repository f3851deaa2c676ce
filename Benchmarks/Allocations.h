#pragma once

#include <benchmark/benchmark.h>

/// Reports, as the counter "allocations", how often this thread used the heap per iteration while it existed.
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state);
    ~CountAllocations();

    /// Every allocation of this thread so far.
    static std::int64_t total();

private:
    benchmark::State& state;
    std::int64_t before;
};

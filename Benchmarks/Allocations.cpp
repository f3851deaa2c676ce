/*
 * Replaces the program's global `new` and `delete` to count allocations per thread, and reports
 * how far the count grew during a counter object's life, averaged over the iterations.
 */
#include "Benchmarks/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Both forms must use `free`, because the memory comes from `malloc`.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

CountAllocations::CountAllocations(benchmark::State& state) : state(state), before(allocations) {}

CountAllocations::~CountAllocations() {
    const auto count = static_cast<double>(allocations - before);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

std::int64_t CountAllocations::total() { return allocations; }

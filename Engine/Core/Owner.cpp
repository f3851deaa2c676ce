/*
 * Numbers owners as they are made and ends a lifetime by marking it dead before cancelling its
 * tasks.
 */
#include "Engine/Core/Owner.h"

#include <limits>

namespace engine {
namespace {
int lastSerial = 0;
}

// At the largest int the remainder is 0, so the count starts again at 1 without overflowing.
Owner::Owner() : serial(lastSerial = lastSerial % std::numeric_limits<int>::max() + 1) {}

Lifetime::Lifetime(std::string name) : name(std::move(name)) { setLife(Life::begin()); }

void Lifetime::end() {
    life().markDead();
    life().cancelTasks();
}

}  // namespace engine

#pragma once

#include <cstddef>

namespace engine {

/// How many tasks wait for a frame or a fixed step; a chain of tasks that await each other counts once. A number that
/// keeps rising shows that some never end. Ask between frames.
std::size_t waitingTaskCount();

}  // namespace engine

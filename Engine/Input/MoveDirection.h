/*
 * Numbers four directions from 0 to 3, and the lack of one as 4.
 */
#pragma once

#include <cstdint>

namespace engine {

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

}  // namespace engine

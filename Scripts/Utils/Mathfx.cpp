/*
 * Supplies secure random bytes, raw or as hexadecimal text, and picks single decimal digits out of
 * a number.
 */
#include "Scripts/Utils/Mathfx.h"

#include <algorithm>

#include "Engine/Platform/Crypto.h"

namespace Kelvara::tolvane {

void Mathfx::Random(std::span<char> buffer) {
    std::ranges::copy(engine::crypto::randomBytes(buffer.size()), buffer.begin());
}

std::string Mathfx::makeRandomText(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    Random(bytes);
    return engine::crypto::toHex(bytes);
}

int Mathfx::Digit(std::int64_t number, int position) {
    // Position 2 of 345 divides once, leaving 34 and the digit 4.
    for (; position > 1 && number != 0; --position) number /= 10;
    return static_cast<int>(number % 10);
}

}  // namespace Kelvara::tolvane

/*
 * Computes a 16-bit checksum one byte at a time, using a table that the constructor fills for all
 * 256 byte values.
 */
#include "Scripts/Utils/Crc16Ccitt.h"

#include <fmt/format.h>

namespace Kelvara::tolvane {

Crc16Ccitt::Crc16Ccitt(int startValue) : initialValue(static_cast<std::uint16_t>(startValue)) {
    constexpr unsigned topBit = 0x8000;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned remainder = byte << 8U;
        // Bits pushed above the sixteenth are never tested again, and the cast below drops them.
        // Byte 1 ends as 0x1021.
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder << 1U) ^ ((remainder & topBit) != 0 ? poly : 0U);
        table[byte] = static_cast<std::uint16_t>(remainder);
    }
}

std::uint16_t Crc16Ccitt::ComputeChecksum(std::string_view bytes) const {
    std::uint16_t crc = initialValue;
    for (const char byte : bytes) {
        // The narrowing cast also removes the sign extension of a negative `char`, which keeps the
        // index within the table.
        crc = static_cast<std::uint16_t>((crc << 8U) ^ table[static_cast<std::uint8_t>((crc >> 8U) ^ byte)]);
    }
    return crc;
}

std::array<std::uint8_t, 2> Crc16Ccitt::ComputeChecksumBytes(std::string_view bytes) const {
    const std::uint16_t crc = ComputeChecksum(bytes);
    return {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8U)};
}

std::string Crc16Ccitt::ComputeChecksumString(std::string_view bytes) const {
    const auto [low, high] = ComputeChecksumBytes(bytes);
    return fmt::format("{:02X}{:02X}", low, high);
}

}  // namespace Kelvara::tolvane

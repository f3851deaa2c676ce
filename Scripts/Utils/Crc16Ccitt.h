#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvara::tolvane {

/// The CCITT checksum without reflection or a final XOR: CRC-16/CCITT-FALSE from 0xFFFF, CRC-16/XMODEM from zero.
class Crc16Ccitt {
public:
    enum InitialCrcValue : std::uint16_t { Zeros = 0x0000, NonZero1 = 0xFFFF, NonZero2 = 0x1D0F };

    explicit Crc16Ccitt(int startValue);

    /// The start value when there are no bytes.
    std::uint16_t ComputeChecksum(std::string_view bytes) const;

    /// Low byte first.
    std::array<std::uint8_t, 2> ComputeChecksumBytes(std::string_view bytes) const;

    /// Four uppercase digits, low byte first: the checksum 0x1234 reads "3412".
    std::string ComputeChecksumString(std::string_view bytes) const;

private:
    static constexpr std::uint16_t poly = 0x1021;

    std::array<std::uint16_t, 256> table{};
    std::uint16_t initialValue;
};

}  // namespace Kelvara::tolvane

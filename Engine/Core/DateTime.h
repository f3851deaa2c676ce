#pragma once

#include <compare>

#include "Engine/Core/Codec.h"

namespace engine {

/// A moment in UTC, or the zero date (0001-01-01), which is older than any other.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;  ///< Since the zero date.

    static DateTime fromUnixSeconds(std::int64_t seconds);
    /// Reads ISO 8601 with an optional fraction and an optional "Z" or offset; nothing for any other text.
    static std::optional<DateTime> parse(std::string_view text);

    /// ISO 8601, with "Z" unless this is the zero date.
    std::string isoText() const;
    /// "yyyy/MM/dd HH:mm:ss" in the local time zone, daylight saving included.
    std::string localText() const;

    auto operator<=>(const DateTime&) const = default;
};

template <>
struct Codec<DateTime> {
    static void read(const Json& json, DateTime& value, const Reading& reading);
    static Json write(DateTime value) { return value.isoText(); }
};

}  // namespace engine

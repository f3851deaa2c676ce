/*
 * Converts between ticks, ISO 8601 text and calendar text. Calendar arithmetic is left to the C
 * library, which counts seconds from 1970 and years from 1900, hence the offsets. `parse` works
 * from left to right: a fixed date and time, then a fraction, then a zone, which must account for
 * all the remaining text. `isoText` writes what `parse` reads, while `localText` is for display.
 */
#include "Engine/Core/DateTime.h"

#include <fmt/core.h>

#include <ctime>

#include "Engine/Core/Strings.h"

namespace engine {
namespace {

constexpr std::int64_t secondsBefore1970 = 62'135'596'800;
constexpr std::int64_t secondsBefore10000 = 315'537'897'600;
constexpr int firstCalendarYear = 1900;
constexpr std::string_view digits = "0123456789";

/// Whether the text starts with the pattern, in which "0" stands for any digit.
bool startsLike(std::string_view text, std::string_view pattern) {
    const auto matches = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    // The lengths must agree as well, so a text shorter than the pattern does not match.
    return std::ranges::equal(text.substr(0, pattern.size()), pattern, matches);
}

int numberAt(std::string_view text, std::size_t at, std::size_t length = 2) {
    return parseInt(text.substr(at, length)).value_or(0);
}

/// Takes a fraction of a second off the text, if it starts with one, and gives it in ticks.
std::int64_t popFraction(std::string_view& text) {
    constexpr std::size_t tickDigits = 7;
    if (!startsLike(text, ".0")) return 0;
    // When the digits run to the end of the text the search finds nothing, and `min` turns that
    // into the text's length.
    const std::size_t end = std::min(text.find_first_not_of(digits, 1), text.size());
    std::string fraction(text.substr(1, end - 1));
    // Seven digits are exactly a count of ticks: ".5" becomes "5000000", and digits after the
    // seventh are dropped without rounding.
    fraction.resize(tickDigits, '0');
    text.remove_prefix(end);
    return numberAt(fraction, 0, tickDigits);
}

// The offset from UTC in seconds: "+09:30" gives 34200 and "-09:30" gives -34200. No zone counts
// as UTC, and nothing is returned for any other text.
std::optional<int> zoneSeconds(std::string_view zone) {
    if (zone.empty() || zone == "Z") return 0;
    if (zone.size() != 6 || !(startsLike(zone, "+00:00") || startsLike(zone, "-00:00"))) return std::nullopt;
    return (zone[0] == '-' ? -60 : 60) * (numberAt(zone, 1) * 60 + numberAt(zone, 4));
}

std::string calendarText(DateTime time, std::tm* (*toCalendar)(const std::time_t*, std::tm*), char dash, char gap) {
    const std::time_t seconds = time.ticks / DateTime::ticksPerSecond - secondsBefore1970;
    std::tm parts{};
    toCalendar(&seconds, &parts);
    return fmt::format("{:04}{}{:02}{}{:02}{}{:02}:{:02}:{:02}", parts.tm_year + firstCalendarYear, dash,
                       parts.tm_mon + 1, dash, parts.tm_mday, gap, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) { return {(seconds + secondsBefore1970) * ticksPerSecond}; }

std::optional<DateTime> DateTime::parse(std::string_view text) {
    constexpr std::string_view pattern = "0000-00-00T00:00:00";
    if (!startsLike(text, pattern)) return std::nullopt;
    std::tm parts{};
    parts.tm_year = numberAt(text, 0, 4) - firstCalendarYear;
    parts.tm_mon = numberAt(text, 5) - 1;
    parts.tm_mday = numberAt(text, 8);
    parts.tm_hour = numberAt(text, 11);
    parts.tm_min = numberAt(text, 14);
    parts.tm_sec = numberAt(text, 17);
    text.remove_prefix(pattern.size());
    const std::int64_t fraction = popFraction(text);
    const auto zone = zoneSeconds(text);
    if (!zone) return std::nullopt;
    // `timegm` takes the fields as UTC, so the offset is subtracted: 09:00 at +09:00 is midnight
    // UTC. It also carries fields that are out of range, so 30 February becomes a day in March.
    const std::int64_t ticks = fromUnixSeconds(timegm(&parts) - *zone).ticks + fraction;
    // An offset can carry a time past either end of the calendar: 0001-01-01T00:00:00+09:00 would
    // be negative and becomes the zero date.
    return DateTime{std::clamp<std::int64_t>(ticks, 0, secondsBefore10000 * ticksPerSecond - 1)};
}

std::string DateTime::isoText() const {
    std::string text = calendarText(*this, gmtime_r, '-', 'T');
    if (ticks % ticksPerSecond != 0) {
        text += fmt::format(".{:07}", ticks % ticksPerSecond);
        // 5000000 ticks are first ".5000000", then ".5". The fraction is not zero here, so
        // trimming stops at a digit and never reaches the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return ticks == 0 ? text : text + 'Z';
}

std::string DateTime::localText() const {
    // `localtime_r` need not load the time zone itself, unlike `localtime`.
    tzset();
    return calendarText(*this, localtime_r, '/', ' ');
}

void Codec<DateTime>::read(const Json& json, DateTime& value, const Reading&) {
    const auto parsed = DateTime::parse(json.asString());
    if (!parsed) json.fail("expected a date and time");
    value = *parsed;
}

}  // namespace engine

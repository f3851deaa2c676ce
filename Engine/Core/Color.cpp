/*
 * Parses colours and gradients, and samples a gradient at a position. Gradient entries may be
 * plain colours or stops, and both kinds end up in `stops`, whose rising order `Gradient::at`
 * relies on.
 */
#include "Engine/Core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits are moved up to make room for full opacity, so "#ff8000" unpacks like
    // "#ff8000ff".
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Gradient::at(float position) const {
    if (stops.empty()) return Color::white();
    const auto next = std::ranges::find_if(stops, [&](const Stop& stop) { return stop.position > position; });
    if (next == stops.begin()) return next->color;
    const Stop& last = *(next - 1);
    if (next == stops.end()) return last.color;
    // `next` lies strictly beyond `position` and `last` does not, so the divisor is above zero
    // even where two stops share a position. Between stops at 0.5 and 1, position 0.75 mixes them
    // half and half.
    return lerp(last.color, next->color, (position - last.position) / (next->position - last.position));
}

void Codec<Color>::read(const Json& json, Color& color, const Reading&) {
    const auto parsed = json.isString() ? Color::parse(json.asString()) : std::nullopt;
    if (!parsed) json.fail("expected a colour; write \"#rrggbb\" or \"#rrggbbaa\", in quotes");
    color = *parsed;
}

void Codec<Gradient>::read(const Json& json, Gradient& gradient, const Reading& reading) {
    const Json::Array& entries = json.asArray();
    // Three entries get the positions 0, 0.5 and 1, and a single one gets 0. Entries with a
    // position of their own count too.
    const float spacing = entries.size() > 1 ? 1 / static_cast<float>(entries.size() - 1) : 0;
    gradient.stops.clear();
    for (const Json& entry : entries) {
        const float evenPosition = spacing * static_cast<float>(gradient.stops.size());
        gradient.stops.push_back(entry.isString() ? Gradient::Stop{evenPosition, fromJson<Color>(entry, reading)}
                                                  : fromJson<Gradient::Stop>(entry, reading));
    }
}

}  // namespace engine

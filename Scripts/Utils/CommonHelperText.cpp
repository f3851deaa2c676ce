/*
 * Builds text for numbers, object paths and digests, and tests text for ASCII letters and digits.
 */
#include "Engine/Platform/Host.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

std::string CommonHelper::intToBallNumbers(int value, int digitCount) {
    constexpr std::array ballNums{"⓪", "①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};
    std::string text;
    // Negative values are shown as zero.
    auto rest = static_cast<std::size_t>(std::max(value, 0));
    // Runs until the width is filled and no digits are left: 42 at width 3 gives "⓪④②", and 1234
    // at width 3 keeps its four digits.
    for (int place = 0; place < digitCount || rest > 0; ++place, rest /= ballNums.size()) {
        text.insert(0, ballNums[rest % ballNums.size()]);
    }
    return text;
}

std::string CommonHelper::GetHierarchyPath(const engine::Object& object) {
    // Recurses up to the scene name. The sibling index after each name tells siblings of the same
    // name apart.
    const std::string above = object.parent() ? GetHierarchyPath(*object.parent()) : "/" + object.scene().name;
    return fmt::format("{}/{}{}", above, object.name, object.siblingIndex());
}

std::string CommonHelper::GetHashString(engine::crypto::HashKind kind, std::string_view text, bool isBase64) {
    using namespace engine::crypto;
    const std::string digest = hash(kind, text);
    return isBase64 ? toBase64(digest) : toHex(digest, LetterCase::upper);
}

std::string CommonHelper::getOSStr() { return engine::service<engine::Host>().deviceInfo().operatingSystem; }

// Empty text passes.
bool CommonHelper::chekcAlphaNumeric(std::string_view text) {
    return std::ranges::all_of(
        text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace Kelvara::tolvane

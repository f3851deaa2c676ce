#pragma once

#include <array>
#include <string_view>

namespace Kelvara::tolvane {

/// The configuration as the build seals it. The build also writes the source file that defines these.
struct SealedConfiguration {
    static const std::string_view text;

    /// The key is these two, combined byte by byte with XOR, so that it stands nowhere in the program as it is.
    static const std::array<std::array<unsigned char, 32>, 2> keyPieces;
};

}  // namespace Kelvara::tolvane

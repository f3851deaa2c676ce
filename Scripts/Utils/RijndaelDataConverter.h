#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Kelvara::tolvane {

/// Sealed text, the one envelope of the save, the tables and the configuration: 40 random hexadecimal digits, whose
/// middle 16 are the initialisation vector, then the Base64 of the text under AES-256-CBC.
/// Keys are 32 bytes long. Every failure throws `engine::crypto::Error`.
struct RijndaelDataConverter {
    /// The characters dropped from the end of every decrypted text.
    static constexpr std::string_view trimDic{" \0\n\r\t", 5};

    /// Draws a new prefix each time, so the same text never seals the same way twice.
    static std::string seal(std::string_view text, std::string_view key);
    static std::string unseal(std::string_view sealed, std::string_view key);

    /// The middle `length` characters of `code`, or all of it when it is no longer than that.
    static std::string makeIV(std::string_view code, std::size_t length);

    static std::string EncryptAES256(std::string_view key, std::string_view iv, std::string_view text);
    static std::string DecryptAES256(std::string_view key, std::string_view iv, std::string_view base64);
};

}  // namespace Kelvara::tolvane

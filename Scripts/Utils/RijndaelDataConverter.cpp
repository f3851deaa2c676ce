/*
 * Seals text under a key and opens it again. The random prefix travels in front of the ciphertext,
 * and both directions derive the same initialisation vector from it.
 */
#include "Scripts/Utils/RijndaelDataConverter.h"

#include "Engine/Platform/Crypto.h"
#include "Scripts/Utils/Mathfx.h"

namespace Kelvara::tolvane {
namespace crypto = engine::crypto;
namespace {

// Counted in characters; `seal` and `unseal` must agree on it, or sealed text no longer opens.
constexpr std::size_t prefixLength = 40;

}  // namespace

std::string RijndaelDataConverter::seal(std::string_view text, std::string_view key) {
    // Each random byte becomes two digits, so 20 bytes fill the 40 characters.
    const std::string prefix = Mathfx::makeRandomText(prefixLength / 2);
    return prefix + EncryptAES256(key, makeIV(prefix, crypto::aesBlockSize), text);
}

std::string RijndaelDataConverter::unseal(std::string_view sealed, std::string_view key) {
    if (sealed.size() < prefixLength) throw crypto::Error("the sealed text is shorter than its prefix");
    const std::string iv = makeIV(sealed.substr(0, prefixLength), crypto::aesBlockSize);
    return DecryptAES256(key, iv, sealed.substr(prefixLength));
}

std::string RijndaelDataConverter::makeIV(std::string_view code, std::size_t length) {
    // For 40 characters and a length of 16 it starts at (40 - 16) / 2 = 12.
    return std::string(length < code.size() ? code.substr((code.size() - length) / 2, length) : code);
}

std::string RijndaelDataConverter::EncryptAES256(std::string_view key, std::string_view iv, std::string_view text) {
    return crypto::toBase64(crypto::encryptAes256(key, iv, text));
}

std::string RijndaelDataConverter::DecryptAES256(std::string_view key, std::string_view iv, std::string_view base64) {
    // Text that itself ends in a space, line break, tab or zero byte comes back without it.
    std::string text = crypto::decryptAes256(key, iv, crypto::fromBase64(base64));
    while (!text.empty() && trimDic.find(text.back()) != std::string_view::npos) text.pop_back();
    return text;
}

}  // namespace Kelvara::tolvane

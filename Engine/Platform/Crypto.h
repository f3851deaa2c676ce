#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Ciphers, hashes and secure randomness. Strings here are plain bytes and may hold anything.
namespace engine::crypto {

/// Input that cannot be decoded or decrypted, or a key of the wrong length.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class HashKind { MD5, SHA1, SHA256, SHA384, SHA512 };
enum class LetterCase { lower, upper };

inline constexpr std::size_t aesKeySize = 32;
inline constexpr std::size_t aesBlockSize = 16;

/// AES-256 in CBC mode with PKCS7 padding. The key has `aesKeySize` bytes and the vector `aesBlockSize`.
std::string encryptAes256(std::string_view key, std::string_view iv, std::string_view plain);

/// The reverse of `encryptAes256`. Throws when the padding is wrong, as it nearly always is under a wrong key.
std::string decryptAes256(std::string_view key, std::string_view iv, std::string_view cipher);

/// The standard alphabet, padded, on one line.
std::string toBase64(std::string_view bytes);

/// Skips white space, and throws on anything else that is not padded Base64.
std::string fromBase64(std::string_view text);

/// Two digits for each byte.
std::string toHex(std::string_view bytes, LetterCase letters = LetterCase::lower);

/// The raw bytes of the digest.
std::string hash(HashKind kind, std::string_view bytes);

/// Bytes from the system's secure source. No seed repeats them.
std::string randomBytes(std::size_t count);

/// A random (version 4) GUID from the secure source, as lowercase 8-4-4-4-12 text.
std::string newGuid();

}  // namespace engine::crypto

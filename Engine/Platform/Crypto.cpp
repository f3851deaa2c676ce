/*
 * Wraps OpenSSL's cipher, digests, Base64 and random source in functions that take and return byte
 * strings. Encryption and decryption run through one routine and differ only in a flag, and a GUID
 * is made from random bytes and the hex writer. Each call has its own buffers and cipher context,
 * so calls share nothing that changes. A failure that OpenSSL reports is thrown as an `Error`.
 */
#include "Engine/Platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace engine::crypto {
namespace {

// The values are the ones `EVP_CipherInit_ex` takes as its last argument, to which this is cast,
// so they must stay 0 and 1.
enum class Direction { decrypt = 0, encrypt = 1 };

const unsigned char* input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void require(bool condition, const char* otherwise) {
    if (!condition) throw Error(otherwise);
}

/// The library counts in ints, and padding and Base64 both make their input longer.
int lengthOf(std::string_view bytes) {
    // Half the range leaves room for the growth: about 1.07 billion bytes become 1.43 billion
    // Base64 digits, still below the 2.14 billion an int can hold.
    require(bytes.size() < std::numeric_limits<int>::max() / 2, "the data is too long");
    return static_cast<int>(bytes.size());
}

std::string runAes256(Direction direction, std::string_view key, std::string_view iv, std::string_view bytes) {
    require(key.size() == aesKeySize, "an AES-256 key must be 32 bytes long");
    require(iv.size() == aesBlockSize, "an AES initialisation vector must be 16 bytes long");
    // Owned by a smart pointer because each `require` below may throw, and the context must be
    // freed then too.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, input(key), input(iv),
                                         static_cast<int>(direction)) == 1,
            "AES-256 is not available");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 plain bytes become 32, half
    // written by the update and half by the final step.
    std::string result(bytes.size() + aesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final step must come second, since it writes behind the `body` bytes that the update
    // counted. When decrypting, it is also the step that checks the padding.
    require(EVP_CipherUpdate(context.get(), output(result), &body, input(bytes), lengthOf(bytes)) == 1 &&
                EVP_CipherFinal_ex(context.get(), output(result) + body, &tail) == 1,
            "the key is wrong or the data is damaged");
    result.resize(static_cast<std::size_t>(body) + tail);
    return result;
}

/// By table: a save has some hundred thousand digits, in an order that no branch predictor can follow.
bool isBase64Digit(unsigned char byte) {
    // Built at compile time. The index is an unsigned byte, so values above 127 stay inside the
    // 256 entries.
    static constexpr auto isDigit = [] {
        std::array<bool, 256> table{};
        for (const char digit : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
            table[digit] = true;
        return table;
    }();
    return isDigit[byte];
}

const EVP_MD* digestOf(HashKind kind) {
    switch (kind) {
        case HashKind::MD5: return EVP_md5();
        case HashKind::SHA1: return EVP_sha1();
        case HashKind::SHA256: return EVP_sha256();
        case HashKind::SHA384: return EVP_sha384();
        case HashKind::SHA512: return EVP_sha512();
    }
    throw Error("unknown kind of hash");
}

}  // namespace

std::string encryptAes256(std::string_view key, std::string_view iv, std::string_view plain) {
    return runAes256(Direction::encrypt, key, iv, plain);
}

std::string decryptAes256(std::string_view key, std::string_view iv, std::string_view cipher) {
    return runAes256(Direction::decrypt, key, iv, cipher);
}

std::string toBase64(std::string_view bytes) {
    // Every 3 bytes begun give 4 digits, and the library adds a closing zero, for which the last 1
    // makes room: 4 bytes need 8 digits and 9 bytes of space. The length it returns leaves the
    // zero out, so the resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(output(text), input(bytes), lengthOf(bytes))));
    return text;
}

std::string fromBase64(std::string_view text) {
    // The library reads "=" as a zero wherever it stands and drops stray characters at the end, so look first.
    const auto paddingOf = [](std::string_view digits) {
        return std::string_view(std::ranges::find_if_not(digits, isBase64Digit), digits.end());
    };
    const auto isPadding = [](std::string_view tail) { return tail.empty() || tail == "=" || tail == "=="; };

    // A text on one line, as ours are, is read where it lies.
    std::string_view digits = text;
    // The padding is everything from the first character that is no digit. In "QUJD RA==" that is
    // " RA==", which is not valid padding, so the text is copied without its white space and
    // looked at again.
    std::string_view padding = paddingOf(digits);
    // Declared out here because `digits` may view it until the end of the function.
    std::string spaceless;
    if (!isPadding(padding)) {
        spaceless = text;
        std::erase_if(spaceless, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
        digits = spaceless;
        padding = paddingOf(digits);
    }
    require(digits.size() % 4 == 0 && isPadding(padding), "the text is not Base64");

    std::string bytes(digits.size() / 4 * 3, '\0');
    require(EVP_DecodeBlock(output(bytes), input(digits), lengthOf(digits)) >= 0, "the text is not Base64");
    // The library counts padding as decoded zero bytes: "QQ==" gives 3 bytes, of which the 2 for
    // the padding are removed.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string toHex(std::string_view bytes, LetterCase letters) {
    const std::string_view digits = letters == LetterCase::lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        // A plain char may be negative and would give a wrong index. As an unsigned value, 0xAF
        // splits into 10 and 15, which is "af".
        const auto value = static_cast<unsigned char>(byte);
        text += digits[value / 16U];
        text += digits[value % 16U];
    }
    return text;
}

std::string hash(HashKind kind, std::string_view bytes) {
    // Room for the longest digest, cut afterwards to the length the library reports, such as 32
    // bytes for SHA-256.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    require(EVP_Digest(bytes.data(), bytes.size(), output(digest), &size, digestOf(kind), nullptr) == 1,
            "the hash is not available");
    digest.resize(size);
    return digest;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(output(bytes), lengthOf(bytes)) == 1, "the system's secure random source failed");
    return bytes;
}

std::string newGuid() {
    std::string bytes = randomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4: random.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The standard variant.
    std::string text = toHex(bytes);
    // Each insertion moves the rest along, so the positions count the hyphens already placed: the
    // second is 8 + 1 + 4 = 13.
    for (const std::size_t hyphen : {8U, 13U, 18U, 23U}) text.insert(hyphen, 1, '-');
    return text;
}

}  // namespace engine::crypto

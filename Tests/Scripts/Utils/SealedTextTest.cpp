/*
 * Checks that texts sealed by the game and by the openssl command open on the other side, that
 * damaged input throws, and that a checksum gives known values. A sealed text is a prefix of 40
 * characters followed by Base64. The prefix carries the initialisation vector, so the openssl
 * helper needs only it and the key, and it passes the data through files in a temporary folder.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Random.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Utils/Crc16Ccitt.h"
#include "Tools/Support/Files.h"
#include "Tools/Support/TemporaryFolder.h"

namespace Kelvara::tolvane {
namespace {

namespace crypto = engine::crypto;

const std::string key(crypto::aesKeySize, 'k');

/// What the openssl command makes of the input, under the test's key and the prefix's vector.
std::string openssl(std::string_view direction, const std::string& prefix, std::string_view input) {
    const tools::TemporaryFolder folder;
    tools::writeFile(folder.path / "in", input);
    // The vector is 16 characters of the prefix taken as raw bytes, "cdef001122334455" for the
    // prefix in the first test. They are written in hexadecimal because -K and -iv expect it; -a
    // -A keeps the Base64 on one line.
    const std::string command =
        fmt::format("openssl enc {0} -aes-256-cbc -a -A -K {1} -iv {2} -in '{3}/in' -out '{3}/out'", direction,
                    crypto::toHex(key), crypto::toHex(prefix.substr(12, 16)), folder.path.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return engine::readFile(folder.path / "out");
}

TEST(SealedText, GoesBothWaysBetweenTheGameAndTheOpensslCommand) {
    const std::string prefix = "0123456789abcdef0011223344556677fedcba98";
    // The first text fills one block of 16 bytes exactly, so its padding takes a whole further
    // block.
    for (const std::string text : {"sixteen bytes ok", "夕暮れの町 — crépuscule, and more than one block of it"}) {
        EXPECT_EQ(GateKeeper::decryptAES(prefix + openssl("-e", prefix, text), key), text);
        const std::string sealed = GateKeeper::encryptAES(text, key);
        EXPECT_EQ(openssl("-d", sealed.substr(0, 40), sealed.substr(40)), text);
    }
}

TEST(SealedText, HasAPrefixThatNoSeedRepeats) {
    const auto sealWithSeed = [] {
        // Seeding alike before both calls shows that the prefix does not come from the seeded
        // generator.
        engine::Random::seed(1);
        return GateKeeper::encryptAES("", key);
    };
    // An empty text still encrypts to one block of padding: 16 bytes, or 22 Base64 characters and
    // "==".
    EXPECT_THAT(sealWithSeed(), testing::MatchesRegex("[0-9a-f]{40}[A-Za-z0-9+/]{22}=="));
    EXPECT_NE(sealWithSeed(), sealWithSeed());
}

TEST(SealedText, LosesOnlyTheWhiteSpaceAtItsEnd) {
    using namespace std::string_literals;
    // The s suffix keeps the final zero character in the string; a plain literal would end before
    // it.
    EXPECT_EQ(GateKeeper::decryptAES(GateKeeper::encryptAES(" a b \t\r\n\0"s, key), key), " a b");
    EXPECT_EQ(GateKeeper::decryptAES(GateKeeper::encryptAES(" ", key), key), "");
}

TEST(SealedText, DamageIsAnError) {
    const std::string prefix(40, '0');
    const std::string sealed = prefix + openssl("-e", prefix, "text");
    // In turn: a prefix one character short, no data at all, data that is not Base64, and 20
    // characters of Base64, whose 15 bytes are no whole block.
    for (const std::string& damaged : {sealed.substr(0, 39), prefix, prefix + "not Base64!", sealed.substr(0, 60)})
        EXPECT_THROW(GateKeeper::decryptAES(damaged, key), crypto::Error) << damaged;
    EXPECT_THROW(GateKeeper::decryptAES(sealed, std::string(crypto::aesKeySize, 'x')), crypto::Error);
    EXPECT_THROW(GateKeeper::encryptAES("text", "short"), crypto::Error);
}

TEST(Checksum, MatchesThePublishedCheckValues) {
    const Crc16Ccitt checksum(Crc16Ccitt::NonZero1);
    EXPECT_EQ(checksum.ComputeChecksum("123456789"), 0x29B1);
    // The string form puts the low byte first: 0x29B1 becomes "B129".
    EXPECT_EQ(checksum.ComputeChecksumString("123456789"), "B129");
    EXPECT_EQ(checksum.ComputeChecksum("\xFF\xFF"), 0);
    EXPECT_EQ(Crc16Ccitt(Crc16Ccitt::Zeros).ComputeChecksum("123456789"), 0x31C3);
    EXPECT_EQ(Crc16Ccitt(Crc16Ccitt::NonZero2).ComputeChecksum("123456789"), 0xE5CC);
}

}  // namespace
}  // namespace Kelvara::tolvane

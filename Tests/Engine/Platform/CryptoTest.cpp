/*
 * Compares Base64 and hashes with published examples, and checks the form of new GUIDs.
 */
#include "Engine/Platform/Crypto.h"

#include <gmock/gmock.h>

namespace engine::crypto {
namespace {

// Line breaks are skipped when decoding. Missing padding, padding before the end and characters
// outside the standard alphabet, such as "-", throw.
TEST(Crypto, Base64MatchesThePublishedVectorsAndRefusesAnythingElse) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    EXPECT_EQ(fromBase64("Zm9v\r\nYmFy\n"), "foobar");
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_THROW(fromBase64(text), Error) << text;
}

TEST(Crypto, HashesMatchThePublishedVectors) {
    EXPECT_EQ(toHex(hash(HashKind::SHA1, "abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(toHex(hash(HashKind::MD5, "abc"), LetterCase::upper), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Crypto, GuidsAreWellFormedAndNew) {
    // The fixed 4 is the version of a random GUID, and 8, 9, a or b marks its variant.
    EXPECT_THAT(newGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
}  // namespace engine::crypto

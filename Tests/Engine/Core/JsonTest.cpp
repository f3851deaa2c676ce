/*
 * Pins down the exact text that records, floats and maps are written as, and which input is
 * refused. Several tests go through rewritten(), which reads a Parcel and writes it again, so one
 * comparison of texts covers both directions. The last two tests cover the date and string
 * helpers.
 */
#include <gmock/gmock.h>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Strings.h"

namespace engine {
namespace {

ENGINE_ENUM_CLASS(Size, small, large)

struct Parcel {
    // Start values that are neither empty nor zero show whether an absent member was left alone or
    // cleared.
    std::string label = "blank";
    float weight = 24;
    Size size = Size::small;
    OrderedMap<int, std::vector<int>> routes;
    std::optional<int> fee;
    DateTime sent;
    ENGINE_RECORD(label, weight, size, routes, fee, sent)
};

std::string rewritten(std::string_view text) { return toJson(fromJson<Parcel>(Json::parse(text))).text(); }

// Also holds for a number that no Size has, 7, and for map keys out of numeric order, which keep
// the order they were written in.
TEST(Json, ReadingAndWritingARecordGivesTheSameBytes) {
    constexpr std::string_view text =
        R"({"label":"雨 \"é\"\n\u0001","weight":0.1,"size":7,"routes":{"9":[1],"-2":[]},"fee":3,)"
        R"("sent":"2024-02-29T23:59:59.012Z"})";
    EXPECT_EQ(rewritten(text), text);
}

TEST(Json, FloatsWrittenElsewhereComeBackByteForByte) {
    // Plain digits serve between 1E-05 and 1E+07: 0.000010000001 and 9999999.0 stay plain, while
    // the two limits themselves take an exponent.
    for (const char* text : {"0.0", "-0.0", "24.0", "-0.0003", "100000.0", "9999999.0", "0.000010000001", "1E-05",
                             "-2.5E-06", "1E+07", "1.5E+07", "3.4028235E+38", "1E-45"}) {
        EXPECT_EQ(toJson(fromJson<float>(Json::parse(text))).text(), text);
        EXPECT_EQ(Json::parse(text).text(), text) << "Not read as a float first.";
    }
}

// The bytes E3 81 begin a valid character, so together they give one replacement. F4 cannot be
// followed by 90, so in F4 90 80 80 each of the four bytes gives its own.
TEST(Json, EachMalformedPieceOfATextIsWrittenAsOneReplacementCharacter) {
    // Whole characters up to U+10FFFF; characters cut short; then bytes that no character starts with: a lead that a
    // follower does not fit (too long a form, a surrogate, past U+10FFFF), a stray follower, a byte never used.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"雨é🐸\xF4\x8F\xBF\xBF", "雨é🐸\xF4\x8F\xBF\xBF"},
        {"a\xE3\x81", "a\uFFFD"},
        {"\xE3\x81 \xF1\x80\x80\xE3\x81\x82", "\uFFFD \uFFFDあ"},
        {"\xF0\x80\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xC0\xAF\xFF", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [broken, repaired] : cases) {
        // The same text serves as key and as value, so both ways of writing a string are checked.
        const std::string written = Json(Json::Members{{broken, broken}}).text();
        EXPECT_EQ(written, fmt::format(R"({{"{0}":"{0}"}})", repaired)) << broken;
        EXPECT_EQ(Json::parse(written)[repaired].asString(), repaired) << broken;
    }
}

TEST(Json, MissingAndNullMembersKeepTheirStartValuesAndUnknownOnesAreIgnored) {
    EXPECT_EQ(rewritten(R"({"routes":null,"colour":1})"),
              R"({"label":"blank","weight":24.0,"size":0,"routes":{},"fee":null,"sent":"0001-01-01T00:00:00"})");
}

TEST(Json, AKeyThatRepeatsKeepsItsFirstPlaceAndItsLastValue) {
    using Map = OrderedMap<int, int>;
    // Keys are compared as numbers, not as text: "+9" is 9 again, so its 3 replaces the 1 while 9
    // stays ahead of -2.
    EXPECT_EQ(fromJson<Map>(Json::parse(R"({"9":1,"-2":2,"+9":3})")), Map({{9, 3}, {-2, 2}}));
}

TEST(Json, WrongValuesThrow) {
    const std::string nested = std::string(1000, '[') + std::string(1000, ']');
    // 1e60 is too large for a float and 4000000000 for a 32-bit int. The thousand nested arrays
    // must end in an error too, not in an exhausted stack.
    for (const std::string text : {"", "{", "[1]", R"({"label":1})", R"({"weight":1e60})", R"({"fee":4000000000})",
                                   R"({"routes":{"x":[]}})", R"({"sent":"yesterday"})", nested.c_str()})
        EXPECT_THROW(rewritten(text), JsonError) << text;
    for (const double number : {std::nan(""), 3.4028236e38}) EXPECT_THROW(Json(number).text(), JsonError) << number;
}

TEST(Json, AuthoredRecordsTakeShortFormsAndPointAtMistakes) {
    const Reading authored{.isAuthored = true};
    // Authored reading takes an array as the members in order, may stop early, and knows enum
    // values by name. Ordinary reading refuses an array, as "[1]" shows above.
    EXPECT_EQ(fromJson<Parcel>(Json::parse(R"(["crate", 2, "large"])"), authored).size, Size::large);

    Json misspelt = Json::parse(R"({"wieght": 1})");
    // The position is attached by hand so that the message has a file and line to quote.
    misspelt.find("wieght")->origin = Origin::in("quay.yaml", 41);
    EXPECT_THAT([&] { fromJson<Parcel>(misspelt, authored); },
                testing::ThrowsMessage<JsonError>(
                    R"(quay.yaml:41: the record has no member "wieght"; did you mean "weight"?)"));
}

TEST(DateTime, OffsetsAreTakenOff) {
    // 09:00:01 at nine hours ahead is 00:00:01 in UTC, one second into Unix time.
    EXPECT_EQ(DateTime::parse("1970-01-01T09:00:01+09:00"), DateTime::fromUnixSeconds(1));
}

TEST(Strings, NumbersAndLengths) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    for (const char* text : {"", "+-1", "1x", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
    EXPECT_EQ(groupThousands(-123456), "-123,456");
    EXPECT_EQ(groupThousands(1000), "1,000");
    // One unit each for the letter and the rain, two for the frog, which needs a surrogate pair,
    // and one for the broken byte.
    EXPECT_EQ(utf16Length("a雨🐸\xE3"), 5);
}

}  // namespace
}  // namespace engine

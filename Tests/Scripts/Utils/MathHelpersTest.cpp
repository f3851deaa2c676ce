/*
 * Checks pure calculations: directions, angles, digits, searches, shuffling and easing curves. No
 * application is launched; inputs go straight into the helpers and the results are compared with
 * worked values. The shared state is the random generator, which the test that draws numbers seeds
 * first.
 */
#include <gmock/gmock.h>

#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Easing.h"
#include "Scripts/Utils/Mathfx.h"
#include "Scripts/Utils/MinMaxValue.h"
#include "Scripts/Utils/StringBuilderSearching.h"

namespace Kelvara::tolvane {
namespace {

TEST(MathHelpers, DirectionsRunClockwiseFromDownInUnevenSectors) {
    const auto directionAt = [](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        // The angle is measured clockwise from straight down: 0 gives (0, -1) and 90 gives (-1,
        // 0), which points left.
        return CommonHelper::VectorToDir16({-std::sin(angle), -std::cos(angle)}, 0);
    };
    // The pairs sit on both sides of sector borders: 5 and 7 differ, while 7 and 54 share sector
    // 2. Just below 360 the result must wrap to 1 and not become 17.
    const std::pair<double, int> cases[]{{0, 1},    {5, 1},    {7, 2},   {54, 2},        {56, 3},
                                         {90, 5},   {126, 8},  {180, 9}, {234, 10},      {270, 13},
                                         {304, 15}, {352, 16}, {355, 1}, {359.999999, 1}};
    for (const auto& [degrees, direction] : cases) EXPECT_EQ(directionAt(degrees), direction) << degrees;
    EXPECT_EQ(CommonHelper::VectorToDir16({0, 0}, 4), 5);
    // A quarter turn to the left is reported as 270, not -90, and the vector's length of 2 has no
    // effect.
    EXPECT_FLOAT_EQ(CommonHelper::SignedAngle({0, 1}, {-2, 0}), 270);
}

TEST(MathHelpers, NumbersHoldAtTheirEdges) {
    EXPECT_FLOAT_EQ(CommonHelper::mathClockRot(150'000, 120), -90);
    // The points are 1 apart within a reach of 4, so three quarters of 8 remain: 8 × (1 - 1/4) =
    // 6. A reach of 0 must give 0 instead of dividing by it.
    EXPECT_FLOAT_EQ(CommonHelper::mathStrength({1, 1}, {1, 2}, 8, 4), 6);
    EXPECT_EQ(CommonHelper::mathStrength({}, {}, 8, 0), 0);
    EXPECT_EQ(CommonHelper::mathParamCountMax(5), 99999);
    // Twelve nines do not fit an int, so the result stops at its maximum.
    EXPECT_EQ(CommonHelper::mathParamCountMax(12), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(CommonHelper::decibelToLinear(-20), 0.1F);
    EXPECT_EQ(CommonHelper::normalizedRefreshRate(143), 144);
    EXPECT_EQ(CommonHelper::normalizedRefreshRate(119), 119);
    // Digits count from 1 at the right and keep the number's sign; a place beyond the number gives
    // 0.
    EXPECT_EQ(Mathfx::Digit(-12345, 2), -4);
    EXPECT_EQ(Mathfx::Digit(12345, 40), 0);
    // The match at index 1 fails at its third letter, and the search must then resume at 2, not
    // after the letters already compared.
    EXPECT_EQ(StringBuilderSearching::IndexOf(u"夕aaab", u"aab"), 2);
    EXPECT_FALSE(StringBuilderSearching::Contains(u"aaab", u"abb"));
}

TEST(MathHelpers, DrawsNeitherLoseNorRepeatANumber) {
    engine::Random::seed(1);
    std::vector numbers{1, 2, 3, 4, 5, 6, 7};
    CommonHelper::Shuffle(numbers, 5);
    // This holds because the seed is fixed; a free draw could leave the numbers in order by
    // chance.
    EXPECT_FALSE(std::ranges::is_sorted(numbers));
    EXPECT_THAT(std::span(numbers).first(5), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // Nine numbers are asked for, but the range holds four with both ends included, so four come
    // back.
    EXPECT_THAT(CommonHelper::getUniqRandomNumbers(-1, 2, 9), testing::UnorderedElementsAre(-1, 0, 1, 2));
}

TEST(MathHelpers, ARangeOfAnglesMayPassThroughZeroAndExcludesItsEnds) {
    const MinMaxValue wrapping{300, 60};
    const MinMaxValue plain{10, 80};
    // A minimum above the maximum is taken one turn lower, 300 - 360 = -60, so 330 counts as -30
    // and falls inside.
    EXPECT_EQ(wrapping.mathMin360(), -60);
    EXPECT_TRUE(wrapping.isInRange360(330) && wrapping.isInRange360(30) && plain.isInRange360(11));
    EXPECT_FALSE(wrapping.isInRange360(180) || plain.isInRange360(10) || plain.isInRange360(80));
}

TEST(Easing, EveryCurveMatchesPennersEquations) {
    using enum EaseingType;
    struct Case {
        EaseingType type;
        float in, out, inOut;  ///< At 30 % of the time, with an overshoot of 2.
    };
    // Quad shows how a row is worked out: in is 0.3² = 0.09, out is 1 - 0.7² = 0.51 and in-out is
    // 2 × 0.3² = 0.18.
    const Case cases[]{
        {Linear, 0.3F, 0.3F, 0.3F},
        {Quad, 0.09F, 0.51F, 0.18F},
        {Cubic, 0.027F, 0.657F, 0.108F},
        {Quart, 0.0081F, 0.7599F, 0.0648F},
        {Quint, 0.00243F, 0.83193F, 0.03888F},
        {Sine, 0.108993F, 0.453990F, 0.206107F},
        {Exp, 0.0078125F, 0.875F, 0.03125F},
        {Circ, 0.046061F, 0.714143F, 0.1F},
        {Elastic, -0.003906F, 0.875F, 0.023939F},
        {Back, -0.099F, 0.951F, -0.1116F},
        {Bounce, 0.069375F, 0.680625F, 0.045F},
    };
    for (const auto& [type, in, out, inOut] : cases) {
        // The curve runs from 3 to 4 over a time of 10, so taking off the start leaves the share
        // travelled.
        const auto at = [&](EaseingInOutType form, float t) { return Easing::Ease(type, form, t, 10, 3, 4, 2) - 3; };
        SCOPED_TRACE(engine::nameOf(type));
        EXPECT_NEAR(at(EaseingInOutType::In, 3), in, 1e-5);
        EXPECT_NEAR(at(EaseingInOutType::Out, 3), out, 1e-5);
        EXPECT_NEAR(at(EaseingInOutType::InOut, 3), inOut, 1e-5);
        // The in-out form is symmetrical about its middle: Quad gives 0.18 at 30 % and 0.82 at 70
        // %.
        EXPECT_NEAR(at(EaseingInOutType::InOut, 7), 1 - inOut, 1e-5);
    }
}

TEST(Easing, OddCasesStayAsTheyAre) {
    // The bare formula would start at 2^-10 of the way, about 3.006, so the start needs a case of
    // its own.
    EXPECT_EQ(Easing::ExpIn(0, 1, 3, 9), 3);
    EXPECT_EQ(Easing::ExpOut(1, 1, 3, 9), 9);
    // Time past the end is not clamped: 2² = 4.
    EXPECT_EQ(Easing::QuadIn(2, 1, 0, 1), 4);
    // An unknown type falls back to a straight line, a quarter of 8, whereas a known type with an
    // unknown form gives 0, even with a start of 5.
    EXPECT_EQ(Easing::Ease(EaseingType{11}, EaseingInOutType{3}, 1, 4, 0, 8, 0), 2);
    EXPECT_EQ(Easing::Ease(EaseingType::Quad, EaseingInOutType{3}, 1, 4, 5, 8, 0), 0);
    EXPECT_EQ(Easing2D::QuadIn(1, 2, {}, {4, 8}), engine::Vec2(1, 2));
    EXPECT_EQ(Easing2D::ElasticOut(0.1F, 1, {}, {4, 2}), engine::Vec2(4, 2));
}

}  // namespace
}  // namespace Kelvara::tolvane

/*
 * Checks the conversions between numbers and text in Fmt. FormatMask handles masks of # and 0
 * digits, an optional point and an e+ exponent. Str gives the default form with seven significant
 * digits and StrFixed its fixed-point twin. The lenient readers are Val and its clamped integer
 * form ValInt. The strict setting readers give no value for anything but a whole finite number,
 * and StrExact widens the default form only where reading it back would lose the value. Each table
 * pairs an input with the exact text or value expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/format.h"

namespace {

// One mask case holds the value, the mask and the exact text FormatMask must write for them.
struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

class FormatMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMaskTest, WritesTheWorkedValue) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(Fmt::FormatMask(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

// In these cases # writes a digit only when one is needed and 0 forces one. For "#", 2.5 gives 2
// and 3.5 gives 4. A sign is dropped when the rounded digits are all zero (-0.0000004) but kept
// otherwise (-.125). With e+ the mantissa keeps one integer digit, so 9.999999999 rounds up to
// 1.e+1.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatMaskTest,
    ::testing::Values(
        // "#": digits only where there are some
        MaskCase{0, "#", ""}, MaskCase{5, "#", "5"}, MaskCase{12, "#", "12"}, MaskCase{2.5, "#", "2"},
        MaskCase{3.5, "#", "4"}, MaskCase{-7, "#", "-7"},
        // "##00": at least two digits
        MaskCase{1, "##00", "01"}, MaskCase{12, "##00", "12"}, MaskCase{100, "##00", "100"},
        MaskCase{0, "##00", "00"}, MaskCase{12345, "##00", "12345"},
        // "0.000000": always six decimals and a leading zero
        MaskCase{0.995439, "0.000000", "0.995439"}, MaskCase{0, "0.000000", "0.000000"},
        MaskCase{0.9954386, "0.000000", "0.995439"}, MaskCase{1.0, "0.000000", "1.000000"},
        MaskCase{-0.25, "0.000000", "-0.250000"}, MaskCase{0.0000004, "0.000000", "0.000000"},
        MaskCase{-0.0000004, "0.000000", "0.000000"},
        // "######0.00"
        MaskCase{12.346, "######0.00", "12.35"}, MaskCase{12.344, "######0.00", "12.34"}, MaskCase{0, "######0.00", "0.00"},
        MaskCase{1234567.891, "######0.00", "1234567.89"}, MaskCase{-3, "######0.00", "-3.00"},
        // "#######.#######": no forced digits, the point always written
        MaskCase{0, "#######.#######", "."}, MaskCase{2598960, "#######.#######", "2598960."},
        MaskCase{0.5, "#######.#######", ".5"}, MaskCase{123.25, "#######.#######", "123.25"},
        MaskCase{1.00000004, "#######.#######", "1."}, MaskCase{1.00000006, "#######.#######", "1.0000001"},
        MaskCase{-0.125, "#######.#######", "-.125"},
        // "#.########"
        MaskCase{0.123456789, "#.########", ".12345679"}, MaskCase{2, "#.########", "2."},
        // "#.########e+": one integer digit, unpadded exponent
        MaskCase{1234.5678, "#.########e+", "1.2345678e+3"}, MaskCase{0.000123, "#.########e+", "1.23e-4"},
        MaskCase{1, "#.########e+", "1.e+0"}, MaskCase{0, "#.########e+", "0.e+0"},
        MaskCase{-2.5e-10, "#.########e+", "-2.5e-10"}, MaskCase{9.999999999, "#.########e+", "1.e+1"},
        MaskCase{1234.5, "#.##e+", "1.23e+3"}));

TEST(DefaultNumberForm, IntegersAreTheirDigits) {
    EXPECT_EQ(Fmt::Str(0), "0");
    EXPECT_EQ(Fmt::Str(-42), "-42");
    EXPECT_EQ(Fmt::Str(std::int64_t{2598960}), "2598960");
    // The largest uint64_t value comes out in full, with no cut to a signed range.
    EXPECT_EQ(Fmt::Str(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
}

// Eight integer digits (12345678), or a value as small as 0.00001234, switch to a mantissa with
// six decimals and an unpadded exponent. 3 * 0.1, which is not exactly 0.3 in binary, still prints
// 0.3 after rounding to seven digits, and -0.0 loses its sign.
TEST(DefaultNumberForm, DoublesUpToSevenSignificantDigits) {
    const struct {
        double v;
        const char* s;
    } cases[] = {{0.0, "0"},          {800.0, "800"},         {0.3, "0.3"},          {3 * 0.1, "0.3"},
                 {-1.5, "-1.5"},      {0.49081573, "0.4908157"}, {2598960.0, "2598960"}, {1.0 / 3, "0.3333333"},
                 {12345678.0, "1.234568e+7"}, {0.00001234, "1.234000e-5"}, {-0.0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(Fmt::Str(c.v), c.s) << c.v;
}

// The fixed-point form keeps the default form's seven significant digits and
// never uses an exponent, so a cut to its first characters stays a number.
TEST(DefaultNumberForm, FixedFormHasNoExponent) {
    const struct {
        double v;
        const char* s;
    } cases[] = {{0.0, "0"},           {800.0, "800"},           {0.3, "0.3"},
                 {0.49081573, "0.4908157"}, {1.0 / 3, "0.3333333"}, {-1.5, "-1.5"},
                 {12345678.0, "12345680"},  {0.00001234, "0.00001234"}, {1.0 / 123456.0, "0.000008100052"},
                 {9.99999996, "10"},       {0.0000999999996, "0.0001"}};
    // 12345678 rounds to seven significant digits and is padded with a zero (12345680). 1/123456
    // keeps seven significant digits after its leading zeros (8100052), and 9.99999996 rounds up
    // across a digit to 10.
    for (const auto& c : cases) EXPECT_EQ(Fmt::StrFixed(c.v), c.s) << c.v;
}

TEST(LenientReading, ReadsAsMuchNumberAsThereIs) {
    const struct {
        const char* text;
        double v;
    } cases[] = {{"", 0},        {"abc", 0},      {"5x", 5},       {"  12", 12},   {"\t7", 7},
                 {"-3", -3},     {"+4.5", 4.5},   {".5", 0.5},     {"-.25", -0.25}, {"5.", 5},
                 {"1e3", 1000},  {"2E-2", 0.02},  {"1e", 1},       {"1e+", 1},     {"3.5.6", 3.5},
                 {"-", 0},       {".", 0},        {"- 5", 0},      {"0.3", 0.3},    {"800 coins", 800},
                 {"1,5", 1},     {"x5", 0}};
    // Val skips leading blanks and tabs and takes the longest number that follows, or 0 if there
    // is none. A lone sign or point, an exponent marker without digits ("1e" reads 1), a comma or
    // a space after the sign each end the number.
    for (const auto& c : cases) EXPECT_EQ(Fmt::Val(c.text), c.v) << '"' << c.text << '"';
}

TEST(LenientReading, RoundTripsTheDefaultForm) {
    // Pays with up to seven significant digits come back exactly.
    for (double v : {0.3, 1.2, 800.0, 0.5, 50.0, 0.1234567, -2.25}) EXPECT_EQ(Fmt::Val(Fmt::Str(v)), v);
}

// ValInt drops the fraction toward zero and clamps anything beyond the 32-bit range to its ends,
// including an exponent that overflows (1e999).
TEST(LenientReading, IntegerReadingTruncatesAndClamps) {
    EXPECT_EQ(Fmt::ValInt("12.9"), 12);
    EXPECT_EQ(Fmt::ValInt("-12.9"), -12);
    EXPECT_EQ(Fmt::ValInt("abc"), 0);
    EXPECT_EQ(Fmt::ValInt("99999999999999999999"), 2147483647);
    EXPECT_EQ(Fmt::ValInt("-1e300"), -2147483647 - 1);
    EXPECT_EQ(Fmt::ValInt("1e999"), 2147483647);
}

TEST(StrictReading, TakesOnlyAWholeFiniteNumberOfSaneSize) {
    const struct {
        const char* text;
        std::optional<double> v;
    } cases[] = {{"800", 800},        {" 0.3 ", 0.3},       {"-2.25", -2.25},   {"+4", 4},
                 {".5", 0.5},         {"5.", 5},            {"1e3", 1000},      {"1E9", 1e9},
                 {"-1e9", -1e9},      {"0", 0},             {"\t7\t", 7},
                 {"", std::nullopt},  {" ", std::nullopt},  {"abc", std::nullopt}, {"5x", std::nullopt},
                 {"1,000", std::nullopt}, {"1e999", std::nullopt}, {"-1e999", std::nullopt},
                 {"1e308", std::nullopt}, {"1000000001", std::nullopt}, {"inf", std::nullopt},
                 {"nan", std::nullopt}, {"1e", std::nullopt},  {"-", std::nullopt},  {".", std::nullopt},
                 {"3.5.6", std::nullopt}, {"- 5", std::nullopt}, {"0x10", std::nullopt}};
    // ReadSetting takes only a text that is a number throughout, blanks around it aside. Infinity,
    // nan, hex, an overflowing exponent and any trailing text give no value, and so does a
    // magnitude above 1e9 (1000000001), while 1E9 and -1e9 themselves pass.
    for (const auto& c : cases) EXPECT_EQ(Fmt::ReadSetting(c.text), c.v) << '"' << c.text << '"';
}

TEST(StrictReading, WholeNumbersDropTheFraction) {
    // ReadWholeSetting drops the fraction like ValInt but gives no value wherever ReadSetting
    // gives none.
    EXPECT_EQ(Fmt::ReadWholeSetting("12.9"), 12);
    EXPECT_EQ(Fmt::ReadWholeSetting("-5"), -5);
    EXPECT_EQ(Fmt::ReadWholeSetting("abc"), std::nullopt);
    EXPECT_EQ(Fmt::ReadWholeSetting("1e999"), std::nullopt);
}

TEST(ExactForm, KeepsTheDefaultFormWhereItReadsBackAndWidensItElsewhere) {
    const struct {
        double v;
        const char* s;
    } cases[] = {{800, "800"}, {0.3, "0.3"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {1e9, "1.000000e+9"},
                 {800.123456789, "800.123456789"}, {123456789, "123456789"}, {0.1234567891, "0.1234567891"}};
    // StrExact keeps the seven-digit form when Val reads it back equal, so 1e9 stays 1.000000e+9,
    // and writes more digits otherwise (800.123456789). Each result must read back to exactly the
    // same double.
    for (const auto& c : cases) {
        EXPECT_EQ(Fmt::StrExact(c.v), c.s) << c.v;
        EXPECT_EQ(Fmt::Val(Fmt::StrExact(c.v)), c.v) << c.v;
    }
    // These values are checked only for the round trip, not for the text written.
    for (double v : {1e-20, 123.456e-10, 987654321.123}) EXPECT_EQ(Fmt::Val(Fmt::StrExact(v)), v) << v;
}

}  // namespace

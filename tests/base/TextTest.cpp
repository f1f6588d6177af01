/*
 * Fixes the edge cases of the text and number helpers: how floats are written, which texts count
 * as integers, where conversions and sums stop at the limits of their type, and how UTF-8 text is
 * split into characters or measured in UTF-16 units.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <limits>

namespace dt {
namespace {

TEST(FloatText, ShortestFormWithWholeValuesKeepingOneDecimal) {
    const std::pair<float, const char*> cases[] = {
        {100.0F, "100.0"}, {0.1F, "0.1"},       {1.5F, "1.5"},          {-3.0F, "-3.0"},
        {0.0F, "0.0"},     {1e6F, "1000000.0"}, {1.2e7F, "12000000.0"}, {0.35F, "0.35"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FloatText(value), text) << value;
}

TEST(ParseInt, AcceptsOnlyWholeDecimalTexts) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt(" -7 "), -7);
    EXPECT_EQ(ParseInt("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The last text is one above the largest 64-bit value, so it is refused rather than clamped.
    for (const char* bad : {"", "1.5", "12a", "abc", "9223372036854775808"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Saturate, ClampsAtTheLimitsInsteadOfWrapping) {
    EXPECT_EQ(SaturateInt(3e9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturateInt(-3e9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(SaturateLong(1e30), std::numeric_limits<std::int64_t>::max());
    // NaN compares as neither above nor below a limit, so it needs a result of its own, 0.
    EXPECT_EQ(SaturateInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(AddSaturated(std::numeric_limits<std::int64_t>::max(), 1),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(AddSaturatedInt(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(AddSaturatedInt(std::numeric_limits<std::int32_t>::min(), -1),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(AddSaturatedInt(-5, 3), -2);
}

TEST(CharacterEnds, EndsEachCharacterOnAByteBoundary) {
    // 踏 takes three bytes in UTF-8, so the ends fall at 1, 1 + 3 = 4 and 4 + 1 = 5.
    EXPECT_EQ(CharacterEnds("a踏b"), (std::vector<std::size_t>{1, 4, 5}));
    EXPECT_EQ(CharacterEnds("\xF0\x9F\x98\x80"), (std::vector<std::size_t>{4}));
    EXPECT_TRUE(CharacterEnds("").empty());
}

TEST(Utf16Length, CountsCodeUnitsOfChineseAndAstralText) {
    // Nine bytes in UTF-8, but one code unit for each character.
    EXPECT_EQ(Utf16Length("踏梦录"), 3U);
    EXPECT_EQ(Utf16Length("ab"), 2U);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2U);  // one emoji, a surrogate pair
}

}  // namespace
}  // namespace dt

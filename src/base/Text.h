#pragma once
// Number texts and string helpers shared by the records and the screens.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dt {

// The shortest text that reads back as the same float; a whole value keeps one decimal
// place ("100.0"), however large, as the save files have it.
std::string FloatText(float value);

// Decimal integer parsing of a whole text (surrounding spaces allowed); nullopt otherwise.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// Saturating conversions of a floating value to an integer type.
std::int32_t SaturateInt(double value);
std::int64_t SaturateLong(double value);
// Saturating 64-bit addition, and the same in 32 bits for the levels, floors and counts that
// the rules raise.
std::int64_t AddSaturated(std::int64_t a, std::int64_t b);
std::int32_t AddSaturatedInt(std::int32_t a, std::int32_t b);

// Length in UTF-16 code units, as the player sees a name's length.
std::size_t Utf16Length(std::string_view utf8);
// The Unicode code points of a UTF-8 text; invalid bytes become U+FFFD.
std::vector<char32_t> CodePoints(std::string_view s);

// Byte offsets at which each character of a UTF-8 text ends, in order: a typed line shows
// text.substr(0, ends[n]) after n + 1 characters.
std::vector<std::size_t> CharacterEnds(std::string_view utf8);

std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

}  // namespace dt

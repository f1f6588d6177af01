/*
 * Converts numbers to and from text, limits numbers to what an integer type holds, and cuts up
 * UTF-8 and separated text. Both parsers trim first and accept a text only if it is consumed to
 * its end. Utf16Length counts over the decoded CodePoints, while CharacterEnds looks at the raw
 * bytes alone.
 */
#include "base/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dt {

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    // The shortest round trip can come out longer in fixed form for tiny values; keep the
    // general form then.
    if (std::abs(value) < 1e-4F && value != 0.0F) {
        // Without a format, to_chars picks the shorter form: 0.00001 becomes "1e-05".
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.assign(buffer, result.ptr);
    }
    // 100 prints as "100" and gains ".0"; an exponent text stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters ("12a"), a value out of range and an empty text all end here.
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <typename I>
static I Saturate(double value) {
    if (std::isnan(value)) return 0;
    // The 64-bit maximum rounds up to 2^63 as a double, so the test needs >=: casting 2^63 itself
    // would be undefined.
    if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<I>(value);
}

std::int32_t SaturateInt(double value) {
    return Saturate<std::int32_t>(value);
}
std::int64_t SaturateLong(double value) {
    return Saturate<std::int64_t>(value);
}

template <typename I>
static I AddSaturating(I a, I b) {
    I sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    return sum;
}

std::int64_t AddSaturated(std::int64_t a, std::int64_t b) {
    return AddSaturating(a, b);
}
std::int32_t AddSaturatedInt(std::int32_t a, std::int32_t b) {
    return AddSaturating(a, b);
}

std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is caught here too, before the loop below
        // could read past it.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each continuation byte adds six bits: E6 B8
        // 85 becomes U+6E05.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(valid ? cp : 0xFFFD);
        // After a bad sequence only its lead byte is skipped, so a valid character right behind it
        // is still decoded.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    // Code points above U+FFFF take a surrogate pair in UTF-16.
    for (char32_t cp : CodePoints(utf8))
        n += cp > 0xFFFF ? 2 : 1;
    return n;
}

std::vector<std::size_t> CharacterEnds(std::string_view utf8) {
    std::vector<std::size_t> ends;
    // A character ends where the next byte is no continuation byte, or at the end of the text:
    // "aé" gives 1 and 3.
    for (std::size_t i = 1; i <= utf8.size(); ++i)
        if (i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ends.push_back(i);
    return ends;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // Going one step past the last byte closes the final part: "a,,b" gives "a", "" and "b",
        // and an empty text gives one empty part.
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The result is a view into the caller's text and lives no longer than that.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace dt

// The colour tags of game texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB> or a colour
// name, closed by </color>, nested freely. Anything else that looks like markup is text. A name
// is drawn in the theme's tone for it where the caller passes one.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/Widgets.h"

namespace dt {

namespace {
bool IsHex(std::string_view text) {
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
bool IsLetters(std::string_view text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

// The colour of an opening tag at the start of `text`, as Qt writes it, and the tag's length;
// an empty colour when the text does not start with a valid tag.
std::pair<std::string, std::size_t> OpeningTag(std::string_view text) {
    constexpr std::string_view kOpen = "<color=";
    if (!text.starts_with(kOpen)) return {};
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return {};
    std::string_view value = text.substr(kOpen.size(), close - kOpen.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string colour;
    if (value.starts_with('#') && IsHex(value.substr(1))) {
        const std::string_view hex = value.substr(1);
        std::string rgba;
        if (hex.size() == 3 || hex.size() == 4)
            for (char c : hex)
                rgba.append(2, c);
        else if (hex.size() == 6 || hex.size() == 8)
            rgba = hex;
        else
            return {};
        // Qt reads eight digits as alpha first.
        colour.push_back('#');
        if (rgba.size() == 8) {
            colour.append(rgba, 6, 2);
            colour.append(rgba, 0, 6);
        } else {
            colour.append(rgba);
        }
    } else if (IsLetters(value)) {
        colour = value;
    } else {
        return {};
    }
    return {colour, close + 1};
}

constexpr std::string_view kClose = "</color>";

template <typename OnTag, typename OnChar>
void Walk(std::string_view text, OnTag onTag, OnChar onChar) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (const auto [colour, length] = OpeningTag(rest); length > 0) {
            onTag(colour);
            ++depth;
            i += length;
        } else if (depth > 0 && rest.starts_with(kClose)) {
            onTag(std::string());
            --depth;
            i += kClose.size();
        } else {
            onChar(text[i]);
            ++i;
        }
    }
    for (; depth > 0; --depth)
        onTag(std::string());
}
}  // namespace

std::string ColorTagsToMarkup(std::string_view text, const TagTones& tones) {
    std::string out;
    out.reserve(text.size() + 16);
    Walk(
        text,
        [&](const std::string& colour) {
            if (colour.empty()) {
                out += "</font>";
                return;
            }
            std::string name = colour;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const auto tone = tones.find(name);
            out += "<font color=\"" + (tone != tones.end() ? tone->second : colour) + "\">";
        },
        [&](char c) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\n':
                    out += "<br>";
                    break;
                default:
                    out += c;
            }
        });
    return out;
}

std::string WithoutColorTags(std::string_view text) {
    std::string out;
    Walk(
        text, [](const std::string&) {}, [&](char c) { out += c; });
    return out;
}

}  // namespace dt

/*
 * Turns request bodies into sealed JSON and reads answers under one set of rules. A body goes
 * through `ToServerBody`, `BodyJson` and `SealBody`. An answer enters through `Reply::Parse`, and
 * the typed readers reach its members through `Member`, which decides what counts as absent.
 * `Bool`, `Int64` and `Int32` work on a member's text, `Object` and `Array` on its parsed value;
 * what does not fit ends in a ReplyError.
 */
#include "server/Envelope.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "base/Text.h"
#include "records/SecurityHelper.h"

namespace dt {

ServerBody ToServerBody(const RequestBody& body) {
    ServerBody converted;
    converted.reserve(body.size());
    for (const auto& [key, value] : body)
        converted.emplace_back(key, value);
    return converted;
}

std::string BodyJson(const ServerBody& body) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A key given twice is sent once, at its first position with its last value.
    for (const auto& [key, value] : body)
        object[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    // A broken UTF-8 sequence in a name must not stop the request: it is replaced.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string SealBody(const ServerBody& body, std::string_view key) {
    return SecurityHelper::AESEncrypt(BodyJson(body), key);
}

std::string ValueText(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reply Reply::Parse(std::string_view text) {
    // With exceptions off, broken text parses to a discarded value, which is no object either, so
    // the one check below refuses both.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) throw ReplyError("the answer is not one JSON object");
    return Reply(std::move(object));
}

// The pointer leads into `object_`, so it must not outlive this Reply.
const nlohmann::json* Reply::Member(std::string_view key) const {
    const auto found = object_.find(key);
    if (found == object_.end()) return nullptr;
    if (found->is_null() || (found->is_string() && found->get_ref<const std::string&>().empty()))
        return nullptr;
    return &*found;
}

bool Reply::Has(std::string_view key) const {
    return Member(key) != nullptr;
}

std::optional<std::string> Reply::Text(std::string_view key) const {
    const nlohmann::json* member = Member(key);
    if (member == nullptr) return std::nullopt;
    return ValueText(*member);
}

namespace {
std::string Needed(const Reply& reply, std::string_view key) {
    auto text = reply.Text(key);
    if (!text) throw ReplyError(fmt::format("\"{}\" is missing", key));
    return *text;
}

std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The reverse search's `base()` is the position just after the last character that is not
    // blank; a text of blanks is already empty here.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}
}  // namespace

bool Reply::Bool(std::string_view key) const {
    // A JSON true has the text `true`, so it takes the same path as a string like " True ".
    std::string text = Trimmed(Needed(*this, key));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    throw ReplyError(fmt::format("\"{}\" is not a boolean", key));
}

std::int64_t Reply::Int64(std::string_view key) const {
    const auto value = ParseInt(Needed(*this, key));
    if (!value) throw ReplyError(fmt::format("\"{}\" is not an integer", key));
    return *value;
}

std::int32_t Reply::Int32(std::string_view key) const {
    // The wider read comes first, so 2147483648 is refused here instead of wrapping to a negative
    // number.
    const std::int64_t value = Int64(key);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw ReplyError(fmt::format("\"{}\" is out of range", key));
    return static_cast<std::int32_t>(value);
}

// Answers with a copy, so the result does not depend on this Reply. The member [1] and the string
// "[1]" give the same array; a string is parsed once, so a string inside it stays one.
nlohmann::json Reply::Nested(std::string_view key) const {
    const nlohmann::json* member = Member(key);
    if (member == nullptr) throw ReplyError(fmt::format("\"{}\" is missing", key));
    if (!member->is_string()) return *member;
    nlohmann::json parsed = nlohmann::json::parse(member->get_ref<const std::string&>(), nullptr, false);
    if (parsed.is_discarded()) throw ReplyError(fmt::format("\"{}\" is not valid JSON", key));
    return parsed;
}

Reply Reply::Object(std::string_view key) const {
    nlohmann::json nested = Nested(key);
    if (!nested.is_object()) throw ReplyError(fmt::format("\"{}\" is not an object", key));
    return Reply(std::move(nested));
}

nlohmann::json Reply::Array(std::string_view key) const {
    nlohmann::json nested = Nested(key);
    if (!nested.is_array()) throw ReplyError(fmt::format("\"{}\" is not an array", key));
    return nested;
}

}  // namespace dt

#pragma once
// The framing of every game-server exchange: a flat request body written as one compact JSON
// object, sealed with the save files' cipher, and the reading rules of the answers, which let a
// server send a member nested or as a string holding its JSON, a boolean or an integer as a
// string, and treat null and "" as absent.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/Services.h"

namespace dt {

// A request body whose values may be missing: a missing one is sent as JSON null.
using ServerBody = std::vector<std::pair<std::string, std::optional<std::string>>>;

ServerBody ToServerBody(const RequestBody& body);
// Compact, keys in order, every value a string or null, non-ASCII text written as it is.
std::string BodyJson(const ServerBody& body);
// The bytes of a request: the Base64 text of the sealed JSON.
std::string SealBody(const ServerBody& body, std::string_view key);

// An answer, or a member of one, that the rules cannot read. Handling stops where it is thrown.
class ReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object of an answer.
class Reply {
public:
    // Throws ReplyError when the text is not one JSON object.
    static Reply Parse(std::string_view text);
    explicit Reply(nlohmann::json object) : object_(std::move(object)) {}

    // Missing, null and "" are absent; [] and {} are present.
    bool Has(std::string_view key) const;
    // The member's text (a string as it is, anything else as its JSON); nullopt when absent.
    std::optional<std::string> Text(std::string_view key) const;
    // The following throw ReplyError when the member is absent or of another form.
    // "true"/"false" in any case, spaces around allowed; a JSON boolean reads the same.
    bool Bool(std::string_view key) const;
    std::int32_t Int32(std::string_view key) const;
    std::int64_t Int64(std::string_view key) const;
    // A nested object or array, given nested or as a string holding its JSON.
    Reply Object(std::string_view key) const;
    nlohmann::json Array(std::string_view key) const;

    const nlohmann::json& Json() const { return object_; }

private:
    const nlohmann::json* Member(std::string_view key) const;
    nlohmann::json Nested(std::string_view key) const;
    nlohmann::json object_;
};

// The text of a JSON value by the reading rules: strings as they are, null as "", the rest as JSON.
std::string ValueText(const nlohmann::json& value);

}  // namespace dt

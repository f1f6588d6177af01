/*
 * Turns records into compact JSON text and back through two recursive templates, Write and Read,
 * which pick a branch at compile time from the value's type. A record needs no code of its own,
 * because both directions walk T::Fields and so share one list of names and members. Reading
 * parses the whole text first, then fills a default record, passing down a Path that is spelled
 * out only when a value is refused. Syntax errors and misplaced values both reach the caller as
 * RecordError.
 */
#include "records/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "records/BattleSkill.h"
#include "records/ConvertEntity.h"
#include "records/RecordCopy.h"

namespace dt {

namespace {

using Json = nlohmann::ordered_json;
using copy::IsMap;
using copy::IsOptional;
using copy::IsVector;

// The field walk must compile with a callback that takes a name and a member, which is how Write
// and Read both use it.
template <typename T>
concept HasFields = requires(const T& record) {
    T::Fields(record, [](const char*, const auto&) {});
};

// Non-finite floats are written as the texts "NaN", "Infinity" and "-Infinity", so that a
// stat gone wrong cannot make a save file unreadable.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

void WriteString(std::string& out, std::string_view text) {
    // The indent of -1 keeps the text on one line and false leaves non-ASCII characters as they
    // are. Bytes that are not valid UTF-8 become the replacement character; the library's default
    // handler would throw in the middle of a save.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Member names and number keys need no escaping.
void WriteKey(std::string& out, std::string_view key) {
    out += '"';
    out += key;
    out += "\":";
}

template <typename T>
void Write(std::string& out, const T& value) {
    // The bool test must precede the integral one, since bool also counts as integral and would
    // come out as 1 or 0, which Read refuses for a flag.
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        if (std::isnan(value))
            WriteString(out, kNaN);
        else if (std::isinf(value))
            WriteString(out, value > 0 ? kInfinity : kMinusInfinity);
        else
            out += FloatText(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            Write(out, element);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out += ',';
            first = false;
            // JSON allows only texts as object keys, so key 7 is written as "7" and Read parses it
            // back to a number.
            WriteKey(out, std::to_string(key));
            Write(out, element);
        }
        out += '}';
    } else {
        // A type that fits no branch, such as double, stops the build here.
        static_assert(HasFields<T>, "no JSON form for this type");
        out += '{';
        bool first = true;
        T::Fields(value, [&](const char* key, const auto& member) {
            if (!first) out += ',';
            first = false;
            WriteKey(out, key);
            Write(out, member);
        });
        out += '}';
    }
}

std::string_view KindOf(const Json& json) {
    // Integers also satisfy is_number, so they are tested first to be named precisely in the
    // message.
    if (json.is_number_integer()) return "an integer";
    if (json.is_number()) return "a number";
    if (json.is_string()) return "a text";
    if (json.is_boolean()) return "a boolean";
    if (json.is_array()) return "a list";
    if (json.is_object()) return "an object";
    return "null";
}

// Where a value stands in the text being read: a chain of member names, keys and list
// positions, spelled out only for an error message.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    // The child keeps this Path's address and only a view of the name, so both must outlive it.
    // Read meets this by handing children down the call stack and never storing them.
    Path Member(std::string_view name) const { return Path{this, name}; }
    Path Element(std::size_t at) const { return Path{this, {}, at, true}; }

    // Builds the text from the root down: member skills, position 2, member name gives
    // "skills[2].name". The root has an empty key and spells as nothing, so no leading dot
    // appears.
    std::string Spelled() const {
        std::string text = parent ? parent->Spelled() : std::string();
        if (isIndex) return text + "[" + std::to_string(index) + "]";
        if (key.empty()) return text;
        return text.empty() ? std::string(key) : text + "." + std::string(key);
    }
};

// A text found in itemCount reads "'itemCount' holds a text where an integer is expected"; an
// empty path is called "the record".
[[noreturn]] void Refuse(const Path& where, std::string_view expected, const Json& json) {
    const std::string text = where.Spelled();
    const std::string name = text.empty() ? std::string("the record") : "'" + text + "'";
    throw RecordError(name + " holds " + std::string(KindOf(json)) + " where " + std::string(expected) +
                      " is expected");
}

template <typename I>
I ReadInteger(const Json& json, const Path& where) {
    // A number written with a fraction or exponent, even 5.0, is stored as floating point and
    // refused here.
    if (!json.is_number_integer()) Refuse(where, "an integer", json);
    // The parser stores non-negative integers as unsigned. They are compared as 64-bit unsigned
    // values, because one above the signed 64-bit maximum would turn negative if fetched as signed
    // and could slip past the range test.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            Refuse(where, "an integer of its size", json);
        return static_cast<I>(value);
    }
    const auto value = json.get<std::int64_t>();
    // Only negative numbers come this way after parsing. The test runs at 64 bits, before the cast
    // can cut anything off: -3000000000 is refused for a 32-bit member.
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max())
        Refuse(where, "an integer of its size", json);
    return static_cast<I>(value);
}

float ReadFloat(const Json& json, const Path& where) {
    // Accepts exactly the three texts that Write produces for non-finite values; any other text
    // falls through to the refusal below.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (text == kInfinity) return std::numeric_limits<float>::infinity();
        if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    }
    if (!json.is_number()) Refuse(where, "a number", json);
    const double value = json.get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    // 1e39 is refused, whereas surplus digits are merely rounded.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        Refuse(where, "a float", json);
    return static_cast<float>(value);
}

template <typename T>
void Read(const Json& json, T& value, const Path& where) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Refuse(where, "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json, where);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(json, where);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Refuse(where, "a text", json);
        value = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            // The optional needs a value before Read can fill it through a reference. An empty
            // text or list therefore stays distinct from null.
            value.emplace();
            Read(json, *value, where);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Refuse(where, "a list", json);
        value.clear();
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(json[i], value.emplace_back(), where.Element(i));
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::Entry::first_type;
        if (!json.is_object()) Refuse(where, "a dictionary", json);
        value.Clear();
        for (const auto& [key, element] : json.items()) {
            const auto number = ParseInt(key);
            // The range is tested before the cast to Key, which could otherwise fold an oversized
            // key onto a different valid one.
            if (!number || *number < std::numeric_limits<Key>::min() ||
                *number > std::numeric_limits<Key>::max())
                throw RecordError("'" + where.Member(key).Spelled() +
                                  "' has a key that is not a number of its size");
            // The element is completed in a local first, so a refused one never enters the map.
            typename T::Entry::second_type read{};
            Read(element, read, where.Member(key));
            value.Set(static_cast<Key>(*number), std::move(read));
        }
    } else {
        static_assert(HasFields<T>, "no JSON form for this type");
        if (!json.is_object()) Refuse(where, "an object", json);
        // Files list their keys in member order, so the next key is tried before a search.
        auto next = json.begin();
        T::Fields(value, [&](const char* key, auto& member) {
            // With members a, b, c and a file holding only a and c, a matches at next, b is
            // searched for and not found, and next stays on c, which then matches directly. Files
            // in another order still read correctly, only with more searches.
            auto found = next != json.end() && next.key() == key ? next : json.find(key);
            if (found == json.end()) return;
            Read(*found, member, where.Member(key));
            next = std::next(found);
        });
        // Compiled in only for types that a CheckRecord overload accepts. It runs after the
        // members are filled, and also for records nested in lists and maps.
        if constexpr (requires { CheckRecord(value); }) CheckRecord(value);
    }
}

}  // namespace

template <typename T>
std::string ToJson(const T& record) {
    std::string out;
    Write(out, record);
    return out;
}

template <typename T>
T FromJson(std::string_view text) {
    Json json;
    try {
        // Besides bad syntax, this throws on text left over after the value and on numbers too
        // large for a double.
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        throw RecordError(std::string("not a JSON text: ") + error.what());
    }
    // Value-initialised, so members whose keys are absent from the text keep their declared
    // defaults.
    T record{};
    Read(json, record, Path{});
    return record;
}

namespace {
void CheckItemKind(std::int32_t kind) {
    // These bounds mirror ItemKind, from Prop at 0 to Companion at 3; a new kind has to widen them
    // too.
    if (kind < 0 || kind > 3)
        throw RecordError("'itemType' holds " + std::to_string(kind) + ", which is no item kind");
}
}  // namespace

void CheckRecord(const Item& item) {
    CheckItemKind(item.itemType);
}
void CheckRecord(const ItemCom& item) {
    CheckItemKind(item.itemType);
}

// The header only declares the two templates, so a caller using a type that is not listed below
// compiles but fails to link.
#define DT_JSON_FOR(T)                        \
    template std::string ToJson<T>(const T&); \
    template T FromJson<T>(std::string_view);

DT_JSON_FOR(PlayerDataEntityCom)
DT_JSON_FOR(CountManagerCom)
DT_JSON_FOR(MapEntityCom)
DT_JSON_FOR(MapsEntityCom)
DT_JSON_FOR(TitlesEntityCom)
DT_JSON_FOR(TitlesEntityComs)
DT_JSON_FOR(ItemCom)
DT_JSON_FOR(ItemComs)
DT_JSON_FOR(BagCom)
DT_JSON_FOR(EquipingCom)
DT_JSON_FOR(SkillEntityCom)
DT_JSON_FOR(SkillDescriptionEntityCom)
DT_JSON_FOR(SkillUseCountEntityCom)
DT_JSON_FOR(ADXEntityCom)
DT_JSON_FOR(Item)
DT_JSON_FOR(Titles)
DT_JSON_FOR(EnemyData)
DT_JSON_FOR(EnemySkills)
DT_JSON_FOR(EnemySkillDescription)
DT_JSON_FOR(EnemyDropList)

}  // namespace dt

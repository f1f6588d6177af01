#pragma once
// The vocabulary of record field lists. Every saved record names its members once, in a list
// macro of the form F(kind, name[, initial value]); the kinds below turn that one list into the
// plain save form, the masked in-memory form and the asset-template form, and the visitors
// walk it for the JSON texts and the converters.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Masked.h"
#include "base/OrderedMap.h"

namespace dt {

// A text that may be null: the save files tell null apart from "".
using NullableText = std::optional<std::string>;
using TextList = std::optional<std::vector<std::string>>;

namespace field {

// The form that a record does not have.
struct None {};

// A member of one value type per form. `kKept` is false for members that the file carries
// but no conversion copies, because they are recomputed before every use.
template <typename PlainT, typename MemoryT = PlainT, bool Kept = true>
struct Value {
    using Plain = PlainT;
    using Memory = MemoryT;
    using Template = PlainT;
    static constexpr bool kKept = Kept;
};

using Int = Value<std::int32_t, MInt>;
using Long = Value<std::int64_t, MLong>;
using Float = Value<float, MFloat>;
using Bool = Value<bool, MBool>;
// A flag that the game keeps plain even in memory.
using Flag = Value<bool>;
using Str = Value<dt::NullableText, MaskedText>;
// A text that the game keeps plain even in memory.
using PlainStr = Value<dt::NullableText>;
using Texts = Value<dt::TextList>;
// A float written to the file as 0 and recomputed in memory before use.
using Recomputed = Value<float, MFloat, false>;
// Fragment id -> count; keys stay plain so that they can be looked up.
using Counts = Value<std::optional<OrderedMap<std::int32_t, std::int32_t>>,
                     std::optional<OrderedMap<std::int32_t, MInt>>>;

// A list of nested records; null is kept apart from empty.
template <typename Forms>
struct List {
    using Plain = std::optional<std::vector<typename Forms::Plain>>;
    using Memory = std::optional<std::vector<typename Forms::Memory>>;
    using Template = std::optional<std::vector<typename Forms::Template>>;
    static constexpr bool kKept = true;
};

// One item slot that may be empty. In memory an item is shared by reference, as the bags,
// loadouts and screens hand the same piece around.
template <typename Forms>
struct Slot {
    using Plain = std::optional<typename Forms::Plain>;
    using Memory = std::shared_ptr<typename Forms::Memory>;
    using Template = std::optional<typename Forms::Template>;
    static constexpr bool kKept = true;
};

// A dictionary of items keyed by a 64-bit number, which may be null. In memory the dictionary
// itself is shared, since the store and a bag can hold the same one.
template <typename Forms>
struct ItemMap {
    using Plain = std::optional<OrderedMap<std::int64_t, typename Forms::Plain>>;
    using Memory = std::shared_ptr<OrderedMap<std::int64_t, std::shared_ptr<typename Forms::Memory>>>;
    using Template = std::optional<OrderedMap<std::int64_t, typename Forms::Template>>;
    static constexpr bool kKept = true;
};

// Initial value of a container member that starts present and empty in every form.
struct Present {
    template <typename T>
    operator std::optional<T>() const {  // NOLINT(google-explicit-constructor)
        return T{};
    }
    template <typename T>
    operator std::shared_ptr<T>() const {  // NOLINT(google-explicit-constructor)
        return std::make_shared<T>();
    }
};

}  // namespace field

// clang-format off
// The three ways of declaring a list's members.
#define DT_PLAIN_MEMBER(kind, name, ...) ::dt::field::kind::Plain name{__VA_ARGS__};
#define DT_MEMORY_MEMBER(kind, name, ...) ::dt::field::kind::Memory name{__VA_ARGS__};
#define DT_TEMPLATE_MEMBER(kind, name, ...) ::dt::field::kind::Template name{__VA_ARGS__};

#define DT_VISIT_MEMBER(kind, name, ...) f(#name, self.name);
#define DT_PAIR_MEMBER(kind, name, ...) f(::dt::field::kind{}, a.name, b.name);

// Declares the members of one form from LIST in its order, and `Fields`, which calls
// f(key, member) for each of them in that order.
#define DT_FORM(LIST, MEMBER)                                                                        \
    LIST(MEMBER)                                                                                     \
    template <typename Self, typename Visit>                                                         \
    static void Fields(Self& self, Visit&& f) {                                                      \
        LIST(DT_VISIT_MEMBER)                                                                        \
    }

// Declares `Pair`, which calls f(kind, a.member, b.member) for each member of LIST: the one
// walk that every converter between two forms of a record makes.
#define DT_PAIRS(LIST)                                                                               \
    template <typename A, typename B, typename Visit>                                                \
    static void Pair(A& a, B& b, Visit&& f) {                                                        \
        LIST(DT_PAIR_MEMBER)                                                                         \
    }

// Declares a record's plain save form PLAIN, its in-memory form MEMORY and FORMS, which names
// the forms and pairs their members. MEMORY_LIST is in memory order, FILE_LIST in file order.
#define DT_RECORD(FORMS, PLAIN, MEMORY, MEMORY_LIST, FILE_LIST)                                      \
    DT_RECORD_FORMS(FORMS, ::dt::field::None, PLAIN, MEMORY, MEMORY_LIST, FILE_LIST)

// The same with the asset-template form TEMPLATE, whose members follow MEMORY_LIST.
#define DT_RECORD_WITH_TEMPLATE(FORMS, TEMPLATE, PLAIN, MEMORY, MEMORY_LIST, FILE_LIST)              \
    struct TEMPLATE;                                                                                 \
    DT_RECORD_FORMS(FORMS, TEMPLATE, PLAIN, MEMORY, MEMORY_LIST, FILE_LIST)                          \
    struct TEMPLATE {                                                                                \
        using Forms = FORMS;                                                                         \
        DT_FORM(MEMORY_LIST, DT_TEMPLATE_MEMBER)                                                     \
        bool operator==(const TEMPLATE&) const = default;                                            \
    };

#define DT_RECORD_FORMS(FORMS, TEMPLATE, PLAIN, MEMORY, MEMORY_LIST, FILE_LIST)                      \
    struct PLAIN;                                                                                    \
    struct MEMORY;                                                                                   \
    struct FORMS {                                                                                   \
        using Template = TEMPLATE;                                                                   \
        using Plain = PLAIN;                                                                         \
        using Memory = MEMORY;                                                                       \
        DT_PAIRS(MEMORY_LIST)                                                                        \
    };                                                                                               \
    struct PLAIN {                                                                                   \
        using Forms = FORMS;                                                                         \
        DT_FORM(FILE_LIST, DT_PLAIN_MEMBER)                                                          \
        bool operator==(const PLAIN&) const = default;                                               \
    };                                                                                               \
    struct MEMORY {                                                                                  \
        using Forms = FORMS;                                                                         \
        DT_FORM(MEMORY_LIST, DT_MEMORY_MEMBER)                                                       \
    };

// A record of plain members only, in one form: packaged data or a battle's copy.
#define DT_SINGLE_FORM(FORMS, NAME, LIST)                                                            \
    struct NAME;                                                                                     \
    struct FORMS {                                                                                   \
        using Template = NAME;                                                                       \
        using Plain = NAME;                                                                          \
        using Memory = NAME;                                                                         \
        DT_PAIRS(LIST)                                                                               \
    };                                                                                               \
    struct NAME {                                                                                    \
        using Forms = FORMS;                                                                         \
        DT_FORM(LIST, DT_TEMPLATE_MEMBER)                                                            \
        bool operator==(const NAME&) const = default;                                                \
    };
// clang-format on

}  // namespace dt

#pragma once
// The one copy rule behind every converter: walk the members that two forms of a record share,
// by name, and store each value in the target's kind, masking or unmasking numbers and texts
// and building new nested records, lists and dictionaries.

#include <type_traits>

#include "records/Fields.h"

namespace dt::copy {

template <typename T>
struct IsMasked : std::false_type {};
template <typename T>
struct IsMasked<Masked<T>> : std::true_type {};

template <typename T>
concept IsRecord = requires {
    typename T::Forms;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

template <typename To, typename From>
To Record(const From& from);

// The value inside a nullable holder (optional or shared pointer), or the value itself.
template <typename T>
struct Inner {
    using type = T;
};
template <typename T>
struct Inner<std::optional<T>> {
    using type = T;
};
template <typename T>
struct Inner<std::shared_ptr<T>> {
    using type = T;
};

template <typename To, typename From>
void Assign(To& to, const From& from);

template <typename To, typename From>
To Value(const From& from) {
    To to{};
    Assign(to, from);
    return to;
}

template <typename To, typename From>
void Assign(To& to, const From& from) {
    constexpr bool kFromHolder = IsOptional<From>::value || IsShared<From>::value;
    constexpr bool kToHolder = IsOptional<To>::value || IsShared<To>::value;
    if constexpr (std::is_same_v<To, MaskedText> || std::is_same_v<From, MaskedText>) {
        if constexpr (std::is_same_v<From, MaskedText>)
            to = from.Get();
        else
            to = from;
    } else if constexpr (kFromHolder && kToHolder) {
        using Target = typename Inner<To>::type;
        if (!from) {
            to = To{};
        } else if constexpr (IsShared<To>::value) {
            to = std::make_shared<Target>(Value<Target>(*from));
        } else {
            to = Value<Target>(*from);
        }
    } else if constexpr (IsShared<To>::value) {
        to = std::make_shared<typename To::element_type>(Value<typename To::element_type>(from));
    } else if constexpr (IsShared<From>::value) {
        to = Value<To>(*from);
    } else if constexpr (IsVector<To>::value) {
        to.clear();
        to.reserve(from.size());
        for (const auto& element : from)
            to.push_back(Value<typename To::value_type>(element));
    } else if constexpr (IsMap<To>::value) {
        to.Clear();
        for (const auto& [key, element] : from)
            to.Set(key, Value<typename To::Entry::second_type>(element));
    } else if constexpr (IsRecord<To>) {
        to = Record<To>(from);
    } else if constexpr (IsMasked<To>::value || IsMasked<From>::value || std::is_arithmetic_v<To>) {
        to = from;
    } else {
        static_assert(std::is_same_v<To, From>, "no copy rule between these member kinds");
        to = from;
    }
}

// A new record of form To with every member of From that To's record carries; members that
// are recomputed before use keep their initial value.
template <typename To, typename From>
To Record(const From& from) {
    To to{};
    To::Forms::Pair(from, to, [](auto kind, const auto& source, auto& target) {
        if constexpr (decltype(kind)::kKept) Assign(target, source);
    });
    return to;
}

}  // namespace dt::copy

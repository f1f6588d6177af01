#pragma once
// Fills every member of a plain record with a value of its own, so that a round trip that
// drops or swaps a member shows.

#include <string>

#include "records/RecordCopy.h"

namespace dt::testing {

template <typename T>
void Fill(T& value, int& seed) {
    ++seed;
    if constexpr (std::is_same_v<T, bool>) {
        value = seed % 2 == 0;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = 5'000'000'000LL * seed;  // beyond 32 bits
    } else if constexpr (std::is_integral_v<T>) {
        value = seed;
    } else if constexpr (std::is_same_v<T, float>) {
        value = static_cast<float>(seed) + 0.25F;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = "值" + std::to_string(seed);
    } else if constexpr (copy::IsOptional<T>::value) {
        value.emplace();
        Fill(*value, seed);
    } else if constexpr (copy::IsVector<T>::value) {
        value.resize(2);
        for (auto& element : value)
            Fill(element, seed);
    } else if constexpr (copy::IsMap<T>::value) {
        for (int i = 0; i < 2; ++i) {
            typename T::Entry::second_type element{};
            Fill(element, seed);
            value.Set(static_cast<typename T::Entry::first_type>(-seed), element);
        }
    } else {
        T::Fields(value, [&](const char*, auto& member) { Fill(member, seed); });
        if constexpr (requires { value.itemType; }) value.itemType = 1;  // the kinds are 0..3
    }
}

template <typename T>
T Filled(int seed = 0) {
    T value{};
    Fill(value, seed);
    return value;
}

}  // namespace dt::testing

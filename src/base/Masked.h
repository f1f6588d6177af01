#pragma once
// A value kept masked in memory, so that a memory scanner cannot find the plain number;
// it reads and writes like the plain value.

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace dt {

namespace detail {
std::uint64_t NextMask();
}

template <typename T>
requires(std::is_arithmetic_v<T>) class Masked {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the constructor it delegates to sets mask_
    Masked() : Masked(T{}) {}
    Masked(T value) : mask_(detail::NextMask()) { Set(value); }  // NOLINT(google-explicit-constructor)
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): as above
    Masked(const Masked& other) : Masked(other.Get()) {}
    Masked& operator=(const Masked& other) {
        Set(other.Get());
        return *this;
    }
    Masked& operator=(T value) {
        Set(value);
        return *this;
    }

    T Get() const {
        Bits bits = stored_ ^ static_cast<Bits>(mask_);
        T value;
        std::memcpy(&value, &bits, sizeof(T));
        return value;
    }
    operator T() const { return Get(); }  // NOLINT(google-explicit-constructor)

    Masked& operator+=(T d) { return *this = Get() + d; }
    Masked& operator-=(T d) { return *this = Get() - d; }
    Masked& operator*=(T d) { return *this = Get() * d; }
    Masked& operator++() { return *this = Get() + T{1}; }
    Masked& operator--() { return *this = Get() - T{1}; }

private:
    using Bits = std::conditional_t<
        sizeof(T) == 8, std::uint64_t,
        std::conditional_t<sizeof(T) == 4, std::uint32_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
    void Set(T value) {
        Bits bits{};
        std::memcpy(&bits, &value, sizeof(T));
        stored_ = bits ^ static_cast<Bits>(mask_);
    }
    std::uint64_t mask_;
    Bits stored_{};
};

// A masked text that can also be null, which the save format tells apart from empty.
class MaskedText {
public:
    MaskedText() : mask_(static_cast<unsigned char>(detail::NextMask())) {}
    MaskedText(std::optional<std::string> value) : MaskedText() { Set(value); }  // NOLINT
    // A null pointer is the null text.
    MaskedText(const char* value) : MaskedText(Optional(value)) {}                               // NOLINT
    MaskedText(std::string value) : MaskedText(std::optional<std::string>(std::move(value))) {}  // NOLINT
    MaskedText(const MaskedText& other) : MaskedText(other.Get()) {}
    MaskedText& operator=(const MaskedText& other) {
        Set(other.Get());
        return *this;
    }
    MaskedText& operator=(std::optional<std::string> value) {
        Set(value);
        return *this;
    }
    MaskedText& operator=(const char* value) { return *this = Optional(value); }
    MaskedText& operator=(std::string value) { return *this = std::optional<std::string>(std::move(value)); }

    std::optional<std::string> Get() const {
        if (!present_) return std::nullopt;
        std::string plain = stored_;
        for (char& c : plain)
            c = static_cast<char>(c ^ mask_);
        return plain;
    }
    bool IsNull() const { return !present_; }
    // The text, with null read as empty.
    std::string Str() const { return Get().value_or(std::string{}); }
    operator std::optional<std::string>() const { return Get(); }  // NOLINT(google-explicit-constructor)

    bool operator==(const MaskedText& other) const { return Get() == other.Get(); }

private:
    static std::optional<std::string> Optional(const char* value) {
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    void Set(const std::optional<std::string>& value) {
        present_ = value.has_value();
        stored_ = value.value_or(std::string{});
        for (char& c : stored_)
            c = static_cast<char>(c ^ mask_);
    }
    unsigned char mask_;
    bool present_ = false;
    std::string stored_;
};

using MInt = Masked<std::int32_t>;
using MLong = Masked<std::int64_t>;
using MFloat = Masked<float>;
using MBool = Masked<bool>;

}  // namespace dt

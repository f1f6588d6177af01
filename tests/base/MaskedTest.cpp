/*
 * Checks that the masked numbers calculate, copy and compare like plain ones while their memory
 * holds other bytes, and that MaskedText tells a null from an empty text however it is set.
 */
#include "base/Masked.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dt {
namespace {

TEST(Masked, BehavesAsThePlainValueWithoutStoringIt) {
    // Ten billion does not fit in 32 bits, so a value cut to int would show.
    MLong silver = 10000000000;
    silver += 5;
    EXPECT_EQ(silver.Get(), 10000000005);
    MFloat rate = 0.25F;
    rate *= 2.0F;
    EXPECT_FLOAT_EQ(rate, 0.5F);
    MInt copy = MInt{7};
    MInt other = copy;
    EXPECT_EQ(other.Get(), 7);

    // The plain bytes of a distinctive value do not appear in the object.
    const std::int64_t plain = 0x1122334455667788;
    MLong masked = plain;
    EXPECT_NE(std::memcmp(&masked, &plain, sizeof plain), 0);
}

TEST(MaskedText, KeepsNullApartFromEmpty) {
    MaskedText none;
    MaskedText empty = "";
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_EQ(empty.Get(), std::string{});
    MaskedText name = "小花";
    EXPECT_EQ(name.Str(), "小花");
    name = std::string("踏梦");
    EXPECT_EQ(name.Str(), "踏梦");
    name = std::nullopt;
    EXPECT_TRUE(name.IsNull());
    const char* missing = nullptr;
    // Filled first, so that the null pointer has a text to clear.
    name = "小花";
    name = missing;
    EXPECT_TRUE(name.IsNull());
    EXPECT_TRUE(MaskedText(missing).IsNull());
}

}  // namespace
}  // namespace dt

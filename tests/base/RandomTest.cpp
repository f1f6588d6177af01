/*
 * Pins the bounds of Range with scripted draws, and its repeatability with two equal seeds.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

namespace dt {
namespace {

TEST(Random, IntegerUpperBoundIsExclusiveAndFloatUpperBoundReachable) {
    ScriptedRandom random(1);
    // Of 0 to 10 this draw reaches 9.99999999, which must be cut to 9.
    random.Push(0.999999999);
    EXPECT_EQ(random.Range(0, 10), 9);
    random.Push(0.0);
    EXPECT_EQ(random.Range(3, 4), 3);
    random.Push(1.0);
    EXPECT_FLOAT_EQ(random.Range(0.0F, 1.0F), 1.0F);
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace dt

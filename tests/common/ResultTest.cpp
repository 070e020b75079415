// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Result.h"

#include <gtest/gtest.h>

namespace corvandel::common {
namespace {

// Checks that a Result made from a plain value is ok and returns it, while one made from failure
// keeps its message.
TEST(ResultTest, HoldsValueOrError)
{
    const Result<int> good = 7;
    const Result<int> bad = failure("disk full");
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 7);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "disk full");
}

} // namespace
} // namespace corvandel::common

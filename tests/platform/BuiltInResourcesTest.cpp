// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BuiltInResources.h"

#include <gtest/gtest.h>

namespace corvandel::platform {
namespace {

// Asks the built-in resources for an unknown name and for an empty one, and expects an empty
// optional each time.
TEST(BuiltInResourcesTest, UnknownNameIsNotFound)
{
    const BuiltInResources resources;
    EXPECT_FALSE(resources.ReadResource("KXBNOSUCHSOUND").has_value());
    EXPECT_FALSE(resources.ReadResource("").has_value());
}

} // namespace
} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded table answers by exact name and lists its names sorted, once each.

#include "EmbeddedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace corvandel::assets {
namespace {

struct LookupRow
{
    const char* name;
    std::string_view asked;
};

constexpr std::array kUnknownNames {
    LookupRow {"Empty", ""},
    LookupRow {"LowerCase", "deckone1"},
    LookupRow {"WithExtension", "DECKONE1.gif"},
    LookupRow {"PrefixOfAName", "DECKONE"},
    LookupRow {"PastTheLastCard", "DECKONE53"},
};

class EmbeddedResourcesTest : public ::testing::TestWithParam<LookupRow>
{ };

TEST_P(EmbeddedResourcesTest, OnlyTheExactNameIsFound)
{
    EXPECT_FALSE(embeddedResource(GetParam().asked).has_value());
}

INSTANTIATE_TEST_SUITE_P(Names,
    EmbeddedResourcesTest,
    ::testing::ValuesIn(kUnknownNames),
    [](const ::testing::TestParamInfo<LookupRow>& info) { return std::string(info.param.name); });

TEST(EmbeddedResources, NamesAreSortedAndUnique)
{
    const auto names = embeddedResourceNames();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(EmbeddedResources, EveryListedNameHasItsBytes)
{
    for (const std::string_view name : embeddedResourceNames()) {
        const auto bytes = embeddedResource(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        EXPECT_GT(bytes->size(), 0u) << name;
    }
}

} // namespace
} // namespace corvandel::assets

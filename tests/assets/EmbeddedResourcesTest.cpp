// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded table answers by exact name and lists its names sorted, once each; bytes whose
// pages were given back read the same.

#include "EmbeddedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

// FNV-1a over the bytes.
std::uint64_t fingerprint(std::span<const unsigned char> bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return hash;
}

// Their pages are given back as one stretch: the bytes lie one after the other in name order.
TEST(EmbeddedResources, BytesLieInNameOrderAndReadTheSameOnceTheirPagesAreGivenBack)
{
    std::vector<std::uint64_t> before;
    std::uintptr_t previousEnd = 0;
    for (const std::string_view name : embeddedResourceNames()) {
        const auto bytes = embeddedResource(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes->data());
        EXPECT_LE(previousEnd, begin) << name;
        previousEnd = begin + bytes->size();
        before.push_back(fingerprint(*bytes));
    }

    releaseReadEmbeddedPages();

    std::vector<std::uint64_t> after;
    for (const std::string_view name : embeddedResourceNames()) {
        after.push_back(fingerprint(*embeddedResource(name)));
    }
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace corvandel::assets

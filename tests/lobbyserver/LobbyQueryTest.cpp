// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/LobbyQuery.h"

#include <gtest/gtest.h>

namespace corvandel::lobbyserver {
namespace {

// Checks how LobbyQuery::parse splits a query string into fields and decodes them. Each row gives
// a query, whether it parses, how many fields result and what the first one holds; the count shows
// whether empty pairs were dropped. The expected key and value are compared only when the query is
// valid and has a field. A separate test covers lookup by key.
struct Row
{
    const char* name;
    const char* query;
    bool valid;
    const char* firstKey;
    const char* firstValue;
    std::size_t count;
};

// One bad escape or one invalid UTF-8 sequence rejects the whole query, not just its pair. %C0%AF
// is "/" written in two bytes where one would do, which UTF-8 forbids; the byte FF does not occur
// in UTF-8 at all.
constexpr Row kRows[] = {
    {"PlainPairs", "xPass=Abc123&PlyrName=Ann", true, "xPass", "Abc123", 2},
    {"PercentEscapes", "PlyrName=A%26B%3D%23%20c", true, "PlyrName", "A&B=# c", 1},
    {"PlusIsASpace", "PlyrName=Ann+Lee", true, "PlyrName", "Ann Lee", 1},
    {"EncodedPlusStaysAPlus", "PlyrName=A%2BB", true, "PlyrName", "A+B", 1},
    {"AccentsAsUtf8", "PlyrName=%C3%89lo%C3%AFse", true, "PlyrName", "\xC3\x89lo\xC3\xAFse", 1},
    {"EmptyValue", "xgroup=", true, "xgroup", "", 1},
    {"KeyWithoutEquals", "xgroup", true, "xgroup", "", 1},
    {"EmptyPairsSkipped", "&&a=1&", true, "a", "1", 1},
    {"EmptyQuery", "", true, "", "", 0},
    {"LowerCaseHex", "a=%c3%a9", true, "a", "\xC3\xA9", 1},
    {"TruncatedEscape", "a=%4", false, "", "", 0},
    {"EscapeAtTheEnd", "a=%", false, "", "", 0},
    {"NonHexEscape", "a=%G1", false, "", "", 0},
    {"NotUtf8", "a=%FF%FE", false, "", "", 0},
    {"OverlongUtf8", "a=%C0%AF", false, "", "", 0},
};

class LobbyQueryTest : public ::testing::TestWithParam<Row>
{ };

TEST_P(LobbyQueryTest, DecodesAsAWebFormDoes)
{
    const Row& row = GetParam();
    const auto parsed = LobbyQuery::parse(row.query);
    // An ASSERT, because the lines below look into the parsed value and need it to be there.
    ASSERT_EQ(parsed.has_value(), row.valid);
    if (!row.valid) {
        return;
    }
    ASSERT_EQ(parsed->fields().size(), row.count);
    if (row.count > 0) {
        EXPECT_EQ(parsed->fields().front().key, row.firstKey);
        EXPECT_EQ(parsed->fields().front().value, row.firstValue);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyQueryTest, ::testing::ValuesIn(kRows), [](const auto& info) {
    return std::string(info.param.name);
});

// With dowhat given twice, value() returns "Rqst", the earlier one. A key that is absent gives an
// empty optional, which differs from a key with an empty value.
TEST(LobbyQueryTest, TheFirstOfTwoEqualKeysCounts)
{
    const auto parsed = LobbyQuery::parse("dowhat=Rqst&dowhat=Begin");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->value("dowhat"), "Rqst");
    EXPECT_FALSE(parsed->value("myip").has_value());
}

} // namespace
} // namespace corvandel::lobbyserver

// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/VersionPage.h"

#include <gtest/gtest.h>

namespace corvandel::updater {
namespace {

// One row gives page text to readSiteVersion and holds the exact text expected back. The name
// becomes the test's suffix, so it must be unique within its table and use only characters
// GoogleTest accepts there.
struct PageRow
{
    const char* name;
    const char* page;
    const char* version; // nullptr: nothing read
};

// The first eight characters are skipped whatever they are, and the version must start right at
// the ninth: "Version  4.80" fails because its ninth character is a second blank. Blanks or a line
// break may end the version, but a full stop or letter directly after it rejects the whole text.
constexpr PageRow kPageRows[] = {
    {"VersionAfterTheWord", "Version 4.78", "4.78"},
    {"NewerVersion", "Version 4.80", "4.80"},
    {"ShortVersion", "Version 4.7", "4.7"},
    {"LongerFraction", "Version 4.780", "4.780"},
    {"WordsAfterABlank", "Version 4.80 released today", "4.80"},
    {"LineAfterTheVersion", "Version 4.80\r\nNotes", "4.80"},
    {"AnyEightCharactersBefore", "Release:4.81", "4.81"},
    {"AccentedCharactersCountAsOne", "Vérsion 4.81", "4.81"},
    {"EightCharactersOnly", "Version ", nullptr},
    {"Empty", "", nullptr},
    {"NoDot", "Version 480", nullptr},
    {"NoFraction", "Version 4.", nullptr},
    {"NoWholePart", "Version .78", nullptr},
    {"TwoDots", "Version 4.7.8", nullptr},
    {"LettersInside", "Version 4.8b", nullptr},
    {"PunctuationAfter", "Version 4.80.", nullptr},
    {"BlankWhereTheVersionShouldBe", "Version  4.80", nullptr},
    {"HtmlErrorPage", "404 Not Found", nullptr},
    {"TooLong", "Version 1234567890.12345678", nullptr},
};

class VersionPageReadTest : public ::testing::TestWithParam<PageRow>
{ };

TEST_P(VersionPageReadTest, ReadsTheStrictVersionFromTheNinthCharacter)
{
    const PageRow& row = GetParam();
    const std::optional<std::string> version = readSiteVersion(row.page);
    if (row.version == nullptr) {
        // The streamed value is evaluated only when the expectation fails, which is when the
        // optional holds something, so an empty one is not dereferenced.
        EXPECT_FALSE(version.has_value()) << *version;
    } else {
        // ASSERT leaves the test here on an empty result, before the dereference below.
        ASSERT_TRUE(version.has_value());
        EXPECT_EQ(*version, row.version);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VersionPageReadTest, ::testing::ValuesIn(kPageRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct OrderRow
{
    const char* name;
    const char* site;
    const char* own;
    int order; // -1 older, 0 the same, 1 newer
};

// Fractions compare by decimal place, not as whole numbers: 4.8 counts as 4.80 and beats 4.78,
// although 8 is less than 78. Whole parts compare by value, so 10.01 beats 9.99 even though "1"
// sorts before "9" as text.
constexpr OrderRow kOrderRows[] = {
    {"Same", "4.78", "4.78", 0},
    {"TrailingZeroIsTheSame", "4.780", "4.78", 0},
    {"LeadingZeroIsTheSame", "04.78", "4.78", 0},
    {"HigherFraction", "4.80", "4.78", 1},
    {"ShorterButHigherFraction", "4.8", "4.78", 1},
    {"ShorterLowerFraction", "4.7", "4.78", -1},
    {"LowerFraction", "4.77", "4.78", -1},
    {"HigherWholePart", "5.0", "4.78", 1},
    {"MoreDigitsInTheWholePart", "10.01", "9.99", 1},
    {"LowerWholePart", "3.99", "4.78", -1},
    {"ZeroFraction", "5.00", "5.0", 0},
};

class VersionOrderTest : public ::testing::TestWithParam<OrderRow>
{ };

TEST_P(VersionOrderTest, ComparesAsDecimalNumbers)
{
    const OrderRow& row = GetParam();
    const auto order = compareVersions(row.site, row.own);
    ASSERT_TRUE(order.has_value());
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before matching the row.
    EXPECT_EQ(*order < 0 ? -1 : (*order > 0 ? 1 : 0), row.order);
    EXPECT_EQ(isNewerVersion(row.site, row.own), row.order > 0);
    // Swapping the arguments must flip the sign, so each row also checks the opposite direction;
    // equal rows stay 0.
    const auto reverse = compareVersions(row.own, row.site);
    ASSERT_TRUE(reverse.has_value());
    EXPECT_EQ(*reverse < 0 ? -1 : (*reverse > 0 ? 1 : 0), -row.order);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VersionOrderTest, ::testing::ValuesIn(kOrderRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(VersionPageTest, TextThatIsNoVersionComparesToNothing)
{
    EXPECT_FALSE(compareVersions("Version # on Site", "4.78").has_value());
    EXPECT_FALSE(compareVersions("4.78", "").has_value());
    // With no ordering available the answer is false, whichever side is unreadable; even 9.99 is
    // not newer than "abc".
    EXPECT_FALSE(isNewerVersion("4.8b", "4.78"));
    EXPECT_FALSE(isNewerVersion("9.99", "abc"));
}

} // namespace
} // namespace corvandel::updater

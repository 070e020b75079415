// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Utf8.h"

#include <gtest/gtest.h>

namespace corvandel::common {
namespace {

// Checks the UTF-8 helpers on valid text, control characters and malformed bytes. The table feeds
// isUtf8 first and the length and control checks only for valid rows; two further tests cover an
// embedded NUL and the decoding into code points.
struct Utf8Row
{
    const char* name;
    const char* text;
    bool utf8;
    std::size_t length; // characters, when UTF-8
    bool control;
};

// Length is in characters: the six of the Accents row take eight bytes. The malformed rows include
// a slash spread over two bytes (C0 AF), the surrogate U+D800, and U+110000, the first value past
// the end of Unicode.
constexpr Utf8Row kUtf8Rows[] = {
    {"Ascii", "Ann Lee", true, 7, false},
    {"Accents", "\xC3\x89lo\xC3\xAFse", true, 6, false},
    {"ThreeByteEuro", "\xE2\x82\xAC", true, 1, false},
    {"FourByteEmoji", "\xF0\x9F\x83\x8F", true, 1, false},
    {"Empty", "", true, 0, false},
    {"Tab", "a\tb", true, 3, true},
    {"Delete", "a\x7F", true, 2, true},
    {"C1Control", "a\xC2\x85", true, 2, true},
    {"NoBreakSpaceIsNoControl", "a\xC2\xA0", true, 2, false},
    {"StrayContinuation", "a\x80", false, 0, false},
    {"MissingContinuation", "\xC3", false, 0, false},
    {"OverlongSlash", "\xC0\xAF", false, 0, false},
    {"OverlongThreeByte", "\xE0\x80\xAF", false, 0, false},
    {"Surrogate", "\xED\xA0\x80", false, 0, false},
    {"BeyondUnicode", "\xF4\x90\x80\x80", false, 0, false},
    {"Latin1Byte", "caf\xE9", false, 0, false},
};

class Utf8Test : public ::testing::TestWithParam<Utf8Row>
{ };

TEST_P(Utf8Test, ChecksTextFromOutside)
{
    const Utf8Row& row = GetParam();
    EXPECT_EQ(isUtf8(row.text), row.utf8);
    // Length and control mean nothing for malformed text, so the 0 and false in those rows are
    // only placeholders.
    if (row.utf8) {
        EXPECT_EQ(utf8Length(row.text), row.length);
        EXPECT_EQ(hasControlCharacter(row.text), row.control);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, ::testing::ValuesIn(kUtf8Rows), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(Utf8Test, NulInsideTheTextIsAControlCharacter)
{
    // The length is given because a string_view made from the bare literal would end at the NUL
    // and see only "a".
    EXPECT_TRUE(hasControlCharacter(std::string_view("a\0b", 3)));
}

// One string holds sequences of one, two, three and four bytes in turn, and the next check decodes
// U+10FFFF, the highest code point.
TEST(Utf8Test, DecodesSequencesOfEachLength)
{
    EXPECT_EQ(utf8CodePoints("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1"),
        (std::u32string {U'A', char32_t {0xE9}, char32_t {0x20AC}, char32_t {0x1F0A1}}));
    EXPECT_EQ(utf8CodePoints("\xF4\x8F\xBF\xBF"), std::u32string(1, char32_t {0x10FFFF}));
    EXPECT_EQ(utf8CodePoints(""), std::u32string());
}

} // namespace
} // namespace corvandel::common

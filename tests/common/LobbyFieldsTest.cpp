// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LobbyFields.h"

#include "support/LobbyNames.h"

#include <gtest/gtest.h>

namespace corvandel::common {
namespace {

// Runs tables of sample texts through the lobby's text checks and compares each answer with the
// one in the row. Rows with a yes or no feed isLobbyText and isWinLossText, rows with a fault feed
// lobbyNameFault, and a table shared from the support headers feeds isLobbyName. gtest hands the
// rows one by one to the suite's TEST_P body through GetParam. The row's name becomes part of the
// test name, so it must be unique within its table and hold only letters, digits and underscores.
struct TextRow
{
    const char* name;
    const char* text;
    bool accepted;
};

// The limit counts characters, not bytes: sixteen accented letters take 32 bytes and pass, while
// seventeen ASCII letters fail. Some rows sit on either side of a refused range: U+202E is refused
// and U+202F accepted, U+206A refused and U+2070 accepted. A literal such as "\xCC\x81" is closed
// before "Ann" because a hex escape swallows every hex digit that follows, and A is one.
constexpr TextRow kNames[] = {
    {"Plain", "Ann", true},
    {"AmpersandAndSpaces", "Tom & Jerry = 2", true},
    {"SixteenCharacters", "ABCDEFGHIJKLMNOP", true},
    {"SixteenAccentedCharacters",
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
        true},
    {"SeventeenCharacters", "ABCDEFGHIJKLMNOPQ", false},
    {"Hash", "Ann#1", false},
    {"Bar", "Ann|Bob", false},
    {"LineBreak", "Ann\nBob", false},
    {"NotUtf8", "caf\xE9", false},
    {"EmptyIsText", "", true},
    {"LeftToRightEmbedding", "Ann\xE2\x80\xAA", false},
    {"RightToLeftOverride", "\xE2\x80\xAEnnA", false},
    {"NarrowNoBreakSpaceAfterTheOverrides", "Ann\xE2\x80\xAFLee", true},
    {"LeftToRightIsolate",
        "\xE2\x81\xA6"
        "Ann",
        false},
    {"PopDirectionalIsolate", "Ann\xE2\x81\xA9", false},
    {"FormatCharacterAfterTheIsolates", "Ann\xE2\x81\xAA", false},
    {"SuperscriptAfterTheFormatCharacters", "Ann\xE2\x81\xB0", true},
    {"OnlySpacesAreText", "   ", true},
    {"ZeroWidthSpace", "Ann\xE2\x80\x8B", false},
    {"CombiningMarkFirst",
        "\xCC\x81"
        "Ann",
        false},
};

class LobbyTextTest : public ::testing::TestWithParam<TextRow>
{ };

// Text is judged more loosely here than a name is: the empty text and a row of spaces pass
// isLobbyText, while isLobbyName and lobbyNameFault turn them down.
TEST_P(LobbyTextTest, RefusesWhatAReplyOrMessageCannotCarry)
{
    EXPECT_EQ(isLobbyText(GetParam().text, kLobbyNameLength), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyTextTest, ::testing::ValuesIn(kNames), [](const auto& info) {
    return std::string(info.param.name);
});

class InvisibleNameTest : public ::testing::TestWithParam<testing::LobbyNameRow>
{ };

TEST_P(InvisibleNameTest, ANameMustShowAndShowNothingHidden)
{
    EXPECT_EQ(isLobbyName(GetParam().text), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvisibleNameTest, ::testing::ValuesIn(testing::kLobbyNames), [](const auto& info) {
        return std::string(info.param.name);
    });

struct FaultRow
{
    const char* name;
    const char* text;
    LobbyTextFault fault;
};

// Bad encoding shares its fault with excess length, so the four bytes of "caf\xE9" are expected to
// give TooLong although they are few.
constexpr FaultRow kFaults[] = {
    {"Usable", "Ann", LobbyTextFault::None},
    {"Seventeen", "ABCDEFGHIJKLMNOPQ", LobbyTextFault::TooLong},
    {"NotUtf8", "caf\xE9", LobbyTextFault::TooLong},
    {"Hash", "Ann#1", LobbyTextFault::Separator},
    {"RightToLeftOverride", "\xE2\x80\xAEnnA", LobbyTextFault::Hidden},
    {"LineSeparator", "Ann\xE2\x80\xA8", LobbyTextFault::Hidden},
    {"TagLetter", "Ann\xF3\xA0\x81\x81", LobbyTextFault::Hidden},
    {"JoinerAtTheEnd", "Ann\xE2\x80\x8D", LobbyTextFault::Hidden},
    {"AccentFirst",
        "\xCC\x81"
        "Ann",
        LobbyTextFault::MarkAlone},
    {"OnlySpaces", "  ", LobbyTextFault::ShowsNothing},
    {"Empty", "", LobbyTextFault::ShowsNothing},
};

class LobbyNameFaultTest : public ::testing::TestWithParam<FaultRow>
{ };

TEST_P(LobbyNameFaultTest, TellsWhatMakesANameUnusable)
{
    EXPECT_EQ(lobbyNameFault(GetParam().text), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyNameFaultTest, ::testing::ValuesIn(kFaults), [](const auto& info) {
        return std::string(info.param.name);
    });

// Sixteen letters are the last length accepted and seventeen the first refused, the same limit
// that the text rows check.
TEST(LobbyNameTest, AnEmptyOrOverlongNameIsNoName)
{
    EXPECT_FALSE(isLobbyName(""));
    EXPECT_TRUE(isLobbyName("ABCDEFGHIJKLMNOP"));
    EXPECT_FALSE(isLobbyName("ABCDEFGHIJKLMNOPQ"));
    EXPECT_FALSE(isLobbyName("Ann#1"));
}

// The form is exact: one space on each side of the slash, nothing after the second count, and at
// most nine digits, a size that still fits a 32-bit int.
constexpr TextRow kRecords[] = {
    {"NoGames", "0 / 0", true},
    {"SomeGames", "9 / 4", true},
    {"NineDigits", "123456789 / 1", true},
    {"TenDigits", "1234567890 / 1", false},
    {"NoSpaces", "9/4", false},
    {"Negative", "-1 / 4", false},
    {"Missing", " / 4", false},
    {"Trailing", "9 / 4 ", false},
};

class WinLossTextTest : public ::testing::TestWithParam<TextRow>
{ };

TEST_P(WinLossTextTest, ReadsTwoCountsWithASlashBetween)
{
    EXPECT_EQ(isWinLossText(GetParam().text), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinLossTextTest, ::testing::ValuesIn(kRecords), [](const auto& i) {
    return std::string(i.param.name);
});

// The whole text has to match, so a leading space is enough to refuse " 61".
TEST(GameLengthTest, OnlyTheTwoLengthsOfAGame)
{
    EXPECT_TRUE(isGameLength("61"));
    EXPECT_TRUE(isGameLength("121"));
    EXPECT_FALSE(isGameLength("60"));
    EXPECT_FALSE(isGameLength(" 61"));
    EXPECT_FALSE(isGameLength(""));
}

} // namespace
} // namespace corvandel::common

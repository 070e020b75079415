// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Side.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::common {
namespace {

// Checks the three sides against their words and their opposites. Each row goes through sideWord,
// back through sideFromWord, and through otherSide, so a word that is changed in one direction
// only makes its row fail.
struct SideRow
{
    const char* name;
    Side side;
    std::string_view word;
    Side other;
};

void PrintTo(const SideRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr SideRow kSides[] = {
    {"Player", Side::Player, "Player", Side::Computer},
    {"Computer", Side::Computer, "Computer", Side::Player},
    {"None", Side::None, "", Side::None},
};

class SideWordsTest : public ::testing::TestWithParam<SideRow>
{ };

TEST_P(SideWordsTest, WordRoundTripsAndOtherSideSwaps)
{
    const SideRow& row = GetParam();
    EXPECT_EQ(sideWord(row.side), row.word);
    // The parsed side is optional, and an empty optional equals no side, so a word that is not
    // recognised fails here.
    EXPECT_EQ(sideFromWord(row.word), row.side);
    EXPECT_EQ(otherSide(row.side), row.other);
}

INSTANTIATE_TEST_SUITE_P(
    SideTest, SideWordsTest, ::testing::ValuesIn(kSides), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(SideTest, UnknownWordIsNoSide)
{
    // Words are case-sensitive, and an unknown one gives an empty optional rather than Side::None.
    EXPECT_FALSE(sideFromWord("player").has_value());
    EXPECT_FALSE(sideFromWord("Opponent").has_value());
}

} // namespace
} // namespace corvandel::common

// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationPlan.h"

#include "support/TestRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::layout {
namespace {

using forms::Pixels;
using std::chrono::milliseconds;

// Checks the draws behind a decoration plan as plain functions: how many faces the size die has,
// and what a given roll means for size, pictures, reveal order, step interval and pause. Most
// tests feed a table of rolls to one function and compare the results. The shuffle is the
// exception, as it draws for itself from the random source it is given. In the order lists built
// here, index and step number agree, so they count from 1 to 24.
forms::Size sizeOf(int width, int height)
{
    return {Pixels {width}, Pixels {height}};
}

// Screen and play area sizes with the number of faces the size die then has.
struct FacesRow
{
    std::string_view name;
    // Outside play the play area does not matter: 1280 x 800 gives 8 faces, although the same
    // sizes in play give 1280.
    bool playMode;
    int screenWidth;
    int screenHeight;
    int playWidth;
    int playHeight;
    // Follows the smaller of the two spare spans. 1152 x 864 around 1024 x 768 leaves 128 and 96,
    // so 96 decides and gives 4. Spans of 60 and 100 give 2 and 6. Below 60 the screen's width is
    // the number of faces, as with 1280 x 800, where only 32 are left in height.
    int faces;
};

constexpr FacesRow kFacesRows[] = {
    {"StartWindowAnyScreen", false, 1280, 800, 1024, 768, 8},
    {"WideMargins", true, 1920, 1080, 1024, 768, 8},
    {"HundredAndFour", true, 1280, 1024, 800, 600, 8},
    {"NarrowestSideDecides", true, 1152, 864, 1024, 768, 4},
    {"SpanOfSixty", true, 1084, 900, 1024, 768, 2},
    {"SpanOfHundred", true, 1124, 900, 1024, 768, 6},
    {"SpanUnderSixtyDrawsOverTheScreenWidth", true, 1280, 800, 1024, 768, 1280},
    {"NoMarginAtAll", true, 1024, 768, 1024, 768, 1024},
};

class SizeFacesTest : public ::testing::TestWithParam<FacesRow>
{ };

TEST_P(SizeFacesTest, SpareSpanSetsTheDie)
{
    const FacesRow& row = GetParam();
    EXPECT_EQ(sizeDrawFaces(row.playMode,
                  sizeOf(row.screenWidth, row.screenHeight),
                  sizeOf(row.playWidth, row.playHeight)),
        row.faces);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SizeFacesTest, ::testing::ValuesIn(kFacesRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// With two faces to a size, a smaller die cuts off the larger decorations: 2 faces allow only 30,
// 4 faces up to 40 and 6 faces up to 50. That fits the spans above, since two decorations of 50
// need 100.
TEST(DecorationPlanTest, SizeDrawGivesTwoFacesToEachOfTheSmallerSizes)
{
    const std::vector<int> sizes {30, 30, 40, 40, 50, 50, 60, 60, 60};
    for (int draw = 1; draw <= 9; ++draw) {
        EXPECT_EQ(decorationSizeFor(draw), Pixels {sizes[static_cast<std::size_t>(draw - 1)]})
            << "draw " << draw;
    }
    // Draws past 9 occur when the die has as many faces as the screen is wide; they still give 60.
    EXPECT_EQ(decorationSizeFor(1280), Pixels {60});
}

// How many picture sets a colour allows, with the first and last of their starting numbers.
struct SetsRow
{
    std::string_view name;
    std::string_view colourSet;
    std::size_t count;
    int first;
    int last;
};

constexpr SetsRow kSetsRows[] = {
    {"Blue", "Blue", 9, 1, 49},
    {"Gold", "Gold", 9, 1, 49},
    {"Green", "Green", 6, 13, 49},
    {"Orange", "Orange", 4, 13, 49},
    {"Pink", "Pink", 5, 9, 41},
    {"Purple", "Purple", 6, 5, 41},
    {"White", "White", 13, 1, 49},
    {"NoSkinYet", "", 13, 1, 49},
};

class DecorationSetsTest : public ::testing::TestWithParam<SetsRow>
{ };

TEST_P(DecorationSetsTest, ColourSetAllowsItsSets)
{
    const SetsRow& row = GetParam();
    const std::span<const int> firsts = decorationSetFirsts(row.colourSet);
    // Must hold before front() and back(), which are undefined on an empty span.
    ASSERT_EQ(firsts.size(), row.count);
    EXPECT_EQ(firsts.front(), row.first);
    EXPECT_EQ(firsts.back(), row.last);
    for (const int first : firsts) {
        // Sets hold four pictures each, so they start at 1, 5, 9 and so on up to 49, each one more
        // than a multiple of four.
        EXPECT_EQ(first % 4, 1) << first << " starts no set";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DecorationSetsTest, ::testing::ValuesIn(kSetsRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(DecorationPlanTest, VarietyTakesEachDrawnSetWhole)
{
    // Six drawn sets of four fill the 24 steps. The third set, from 49, covers steps 9 to 12, and
    // the sixth, from 25, ends at step 24 with 28. A set drawn twice, such as 1, is shown twice.
    const DecorationOrder list =
        decorationPictureList(DecorationGrouping::VARIETY, {1, 5, 49, 1, 13, 25}, 1);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list[4], 4);
    EXPECT_EQ(list[5], 5);
    EXPECT_EQ(list[9], 49);
    EXPECT_EQ(list[12], 52);
    EXPECT_EQ(list[24], 28);
}

TEST(DecorationPlanTest, SameShowsOneSetSixTimesOver)
{
    // The last argument picks one of the six drawn sets, counted from 1: the third is 49. Steps 1
    // to 4 show 49 to 52, and step 5 starts again at 49.
    const DecorationOrder list =
        decorationPictureList(DecorationGrouping::SAME, {1, 5, 49, 1, 13, 25}, 3);
    for (int step = 1; step <= kDecorationSlots; ++step) {
        EXPECT_EQ(list[step], 49 + (step - 1) % 4) << "step " << step;
    }
}

TEST(DecorationPlanTest, ShuffleKeepsEveryEntryOnce)
{
    DecorationOrder entries;
    for (int step = 1; step <= kDecorationSlots; ++step) {
        // Values away from 1 to 24, so a shuffle that returned step numbers in place of the
        // entries would fail.
        entries[step] = 100 + step;
    }
    corvandel::testing::TestRandom random(7);
    const DecorationOrder shuffled = shuffledOrder(entries, random);
    std::vector<int> seen;
    for (int step = 1; step <= kDecorationSlots; ++step) {
        seen.push_back(shuffled[step]);
    }
    // Sorted, the entries must read 101 to 124 without a gap; a lost or doubled one would break
    // the row.
    std::sort(seen.begin(), seen.end());
    for (int step = 1; step <= kDecorationSlots; ++step) {
        EXPECT_EQ(seen[static_cast<std::size_t>(step - 1)], 100 + step);
    }
    EXPECT_NE(shuffled, entries);
}

TEST(DecorationPlanTest, ShuffleDrawsAmongTheEntriesLeft)
{
    DecorationOrder entries;
    for (int step = 1; step <= kDecorationSlots; ++step) {
        entries[step] = step;
    }
    corvandel::testing::TestRandom random(1);
    // Always the last entry left: the order comes out reversed, after exactly 24 draws.
    for (int left = kDecorationSlots; left >= 1; --left) {
        // Queues 24 of 24, then 23 of 23, down to 1 of 1. The die loses a face with each entry
        // taken, and the last entry is still drawn for, though nothing is left to choose.
        random.pushRoll(left, left);
    }
    // The entries were 1 to 24 in order, so the reversed result is the counter-clockwise order, 24
    // down to 1.
    EXPECT_EQ(shuffledOrder(entries, random), counterClockOrder());
    EXPECT_EQ(random.scriptedLeft(), 0U);
}

TEST(DecorationPlanTest, CounterClockRevealsSlotTwentyFourFirst)
{
    const DecorationOrder order = counterClockOrder();
    EXPECT_EQ(order[1], 24);
    EXPECT_EQ(order[24], 1);
}

// Each order has two of the six faces: 1 and 3 for Randomly, 2 and 5 for Clockwise, 4 and 6 for
// CounterClock.
TEST(DecorationPlanTest, RevealOrderByItsDraw)
{
    const std::vector<RevealOrder> orders {RevealOrder::Randomly,
        RevealOrder::Clockwise,
        RevealOrder::Randomly,
        RevealOrder::CounterClock,
        RevealOrder::Clockwise,
        RevealOrder::CounterClock};
    for (int draw = 1; draw <= 6; ++draw) {
        EXPECT_EQ(revealOrderFor(draw), orders[static_cast<std::size_t>(draw - 1)])
            << "draw " << draw;
    }
}

struct IntervalRow
{
    std::string_view name;
    int draw;
    int intervalMs;
};

// The intervals do not rise or fall with the draw: 1 gives 200 ms, 2 gives 320 and 8 gives 80.
// Each draw has to be looked up.
constexpr IntervalRow kStepRows[] = {
    {"First", 1, 200},
    {"Second", 2, 320},
    {"Fourth", 4, 350},
    {"Fastest", 8, 80},
};

class StepIntervalTest : public ::testing::TestWithParam<IntervalRow>
{ };

TEST_P(StepIntervalTest, DrawPicksTheStepInterval)
{
    EXPECT_EQ(stepIntervalFor(GetParam().draw), milliseconds(GetParam().intervalMs));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepIntervalTest, ::testing::ValuesIn(kStepRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// One pause: the moment chooses the die, and the draw on that die chooses the length.
struct PauseRow
{
    std::string_view name;
    PauseMoment moment;
    // Repeated in each row of a moment, so the die is checked together with the pauses read from
    // it.
    int faces;
    int draw;
    int pauseMs;
};

// Neighbouring draws can lie far apart: on the start window 3 gives 4000 ms and 4 gives 2000. The
// rows include the highest face of two of the dice, 7 and 10.
constexpr PauseRow kPauseRows[] = {
    {"StartWindowLongest", PauseMoment::StartWindow, 5, 3, 4000},
    {"StartWindowShortest", PauseMoment::StartWindow, 5, 4, 2000},
    {"AwaitingGameLongest", PauseMoment::AwaitingGame, 7, 6, 9300},
    {"AwaitingGameShortest", PauseMoment::AwaitingGame, 7, 7, 3500},
    {"DuringGameMinute", PauseMoment::DuringGame, 10, 5, 60000},
    {"DuringGameLast", PauseMoment::DuringGame, 10, 10, 18000},
};

class PauseTest : public ::testing::TestWithParam<PauseRow>
{ };

// Checks both functions for one moment, because a caller needs them as a pair: pauseDrawFaces for
// the die to roll, then pauseFor for what the roll means.
TEST_P(PauseTest, MomentAndDrawPickThePause)
{
    const PauseRow& row = GetParam();
    EXPECT_EQ(pauseDrawFaces(row.moment), row.faces);
    EXPECT_EQ(pauseFor(row.moment, row.draw), milliseconds(row.pauseMs));
}

INSTANTIATE_TEST_SUITE_P(Rows, PauseTest, ::testing::ValuesIn(kPauseRows), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace corvandel::layout

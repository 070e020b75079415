// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/MarginArrangements.h"

#include "layout/testing/SlotPlacePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Pixels;

// A screen in pixels with the corner of the play area on it. The play area's own size is left out
// because the margins are worked out from Left and Top alone; the helpers below turn these numbers
// into the area and margins that the arrangements take.
struct Screen
{
    int width;
    int height;
    // The play area's Left and Top.
    int playLeft;
    int playTop;
};

// The park place comes from the same function as in the layout code, so tests compare against
// area.park instead of repeating its numbers.
DecorationArea marginAreaOf(Screen screen, int size)
{
    return {Pixels {screen.width},
        Pixels {screen.height},
        Pixels {size},
        parkPlace(Pixels {screen.width}, Pixels {screen.height})};
}

// Mind the order: Left goes in before Top, but the result lists the top margin first. For
// kWide720, 240 and 60 go in and 56 and 236 come out.
DecorationMargins marginsOf(Screen screen)
{
    return decorationMargins(Pixels {screen.playLeft}, Pixels {screen.playTop});
}

SlotPlace at(int left, int top)
{
    return {Pixels {left}, Pixels {top}};
}

// An 800 x 600 play area in the middle: (1280 - 800) / 2 = 240 and (720 - 600) / 2 = 60.
constexpr Screen kWide720 {1280, 720, 240, 60};
// A 1024 x 768 play area in the middle: (1280 - 1024) / 2 = 128 and (800 - 768) / 2 = 16, too low
// for a row of decorations above it.
constexpr Screen kWide800 {1280, 800, 128, 16};
constexpr Screen kFullHd {1920, 1080, 448, 156};
// A corner at 0, 0 leaves no margin on either side, whatever the size of the screen.
constexpr Screen kStartWindow {1280, 1024, 0, 0};

TEST(MarginArrangementsTest, MarginsStandFourPixelsOffThePlayArea)
{
    EXPECT_EQ(marginsOf(kWide720), (DecorationMargins {Pixels {56}, Pixels {236}}));
    EXPECT_EQ(marginsOf(kFullHd), (DecorationMargins {Pixels {152}, Pixels {444}}));
    // A Left of 3 is less than the 4 pixels of distance; the margin then falls back to its default
    // value instead of becoming -1.
    EXPECT_EQ(decorationMargins(Pixels {3}, Pixels {0}), (DecorationMargins {}));
}

// Slots 1 to 7 form the top row and 8 to 14 the bottom row, both from left to right.
TEST(MarginArrangementsTest, OneCentresRowsInTheTopAndBottomMargins)
{
    const SlotPlaces places = arrangeOne(marginAreaOf(kWide720, 50), marginsOf(kWide720));
    // gx = (1280 - 350) / 8 = 116.25 to 116, a step of 166.
    EXPECT_EQ(places.at(1), at(116, 3));
    EXPECT_EQ(places.at(7), at(116 + 6 * 166, 3));
    // The rows mirror each other: (56 - 50) / 2 = 3 pixels above the top row, and 720 - 3 - 50 =
    // 667 for the bottom one.
    EXPECT_EQ(places.at(8), at(116, 667));
    EXPECT_EQ(places.at(14), at(116 + 6 * 166, 667));
    // Slots beyond the two rows get the park place, not an empty entry, so decorations from an
    // earlier arrangement are moved away.
    EXPECT_EQ(places.at(15), marginAreaOf(kWide720, 50).park);
    EXPECT_EQ(places.at(24), marginAreaOf(kWide720, 50).park);
}

// Two play area positions on either side of the limit at which a row still fits.
struct OneFitRow
{
    std::string_view name;
    // The margin is 4 less than this value: 54 leaves 50 and 56 leaves 52.
    int playTop;
    bool fits;
    // This row and the bottom one are read for a fitting case only; the zeros in the other row
    // mean nothing.
    int topRow;
    int bottomRow;
};

// Size 60 (half 30) on a 1280 x 720 screen: a top margin of 50 gives a middle of 25, and
// 30 < 25 + 5 fails; 52 gives 26 and fits, the top row on the edge and the bottom row
// 4 pixels past the bottom edge.
constexpr OneFitRow kOneFitRows[] = {
    {"MarginFiftyDoesNotFit", 54, false, 0, 0},
    {"MarginFiftyTwoFits", 56, true, 0, 720 - 56},
};

class OneFitTest : public ::testing::TestWithParam<OneFitRow>
{ };

TEST_P(OneFitTest, RowsFitWhenHalfADecorationIsUnderTheMiddlePlusFive)
{
    const OneFitRow& row = GetParam();
    const Screen screen {1280, 720, 240, row.playTop};
    const SlotPlaces places = arrangeOne(marginAreaOf(screen, 60), marginsOf(screen));
    if (!row.fits) {
        // When the rows do not fit, no slot has an entry at all, not even the park place: the
        // arrangement moves nothing.
        EXPECT_EQ(places, SlotPlaces {});
        return;
    }
    // Centring alone would give 26 - 30 = -4, so the expected 0 shows that the top is held at the
    // screen's edge.
    EXPECT_EQ(places.at(1)->top, Pixels {row.topRow});
    EXPECT_EQ(places.at(8)->top, Pixels {row.bottomRow});
}

INSTANTIATE_TEST_SUITE_P(Rows, OneFitTest, ::testing::ValuesIn(kOneFitRows), [](const auto& info) {
    return std::string(info.param.name);
});

// The left column is centred in its margin of 236, (236 - 60) / 2 = 88, while the right one ends
// at the screen's edge, 1280 - 60 = 1220. The first top is 90 - 30 = 60 and the seventh 630 - 30 =
// 600.
TEST(MarginArrangementsTest, ThreeCentresTheLeftColumnAndPutsTheRightOnTheEdge)
{
    const SlotPlaces places = arrangeThree(marginAreaOf(kWide720, 60), marginsOf(kWide720));
    // dy = 90: the j-th decoration is centred on j x 90.
    EXPECT_EQ(places.at(1), at(88, 60));
    EXPECT_EQ(places.at(7), at(88, 600));
    EXPECT_EQ(places.at(8), at(1220, 60));
    EXPECT_EQ(places.at(14), at(1220, 600));
    EXPECT_EQ(places.at(15), marginAreaOf(kWide720, 60).park);
}

// Without margins both arrangements return an empty set of places, so decorations stay where they
// are instead of being parked.
TEST(MarginArrangementsTest, OutsidePlayModeOneAndThreeMoveNothing)
{
    EXPECT_EQ(arrangeOne(marginAreaOf(kStartWindow, 30), marginsOf(kStartWindow)), SlotPlaces {});
    EXPECT_EQ(arrangeThree(marginAreaOf(kStartWindow, 30), marginsOf(kStartWindow)), SlotPlaces {});
}

// One whole case for the arrangement around the play area: the drawn counts go in, and the limits,
// final size, flags and sample places are what must come out.
struct TenRow
{
    std::string_view name;
    Screen screen;
    int size;
    // Decorations in one row; down is the same for one column. Both are used twice, for the two
    // rows and the two columns.
    int across;
    int down;
    int mostAcross;
    int mostDown;
    // The size after fitting, which can be smaller than the size passed in.
    int expectedSize;
    bool NotAboveBelow;
    bool NotLeftRight;
    // Some slots and their places; slot 0 ends the list.
    struct Expected
    {
        int slot;
        int left;
        int top;
    };
    // A list shorter than six closes with an empty entry, whose slot is 0; a full list of six ends
    // with the array.
    Expected expected[6];
};

// 1280 x 720 around 800 x 600: margins 56 and 236 hold 50, so a 60 shrinks to 50; 808 and 608
// pixels between the margins take seven of them either way; five down leave gaps of 89.5, made
// the even 90.
// 1280 x 800 around 1024 x 768: a top margin of 12 leaves only the columns, at the cycle's
// size: five down with a step of 179 from Top 12.
// 1920 x 1080 around 1024 x 768: margins 152 and 444 hold 60.
constexpr TenRow kTenRows[] = {
    {"Wide720ShrinksToFifty",
        kWide720,
        60,
        7,
        5,
        7,
        7,
        50,
        false,
        false,
        {{1, 236, 6}, {7, 992, 6}, {8, 236, 664}, {15, 186, 56}, {16, 186, 196}, {20, 1044, 56}}},
    {"Wide800OnlyColumns",
        kWide800,
        60,
        7,
        5,
        7,
        7,
        60,
        true,
        false,
        {{1, 64, 12}, {2, 64, 191}, {5, 64, 728}, {6, 1156, 12}, {10, 1156, 728}, {}}},
    {"FullHdRowsAndColumns",
        kFullHd,
        60,
        3,
        3,
        7,
        7,
        60,
        false,
        false,
        {{1, 444, 92}, {4, 444, 928}, {7, 384, 152}, {10, 1476, 152}, {12, 1476, 868}, {}}},
};

class TenTest : public ::testing::TestWithParam<TenRow>
{ };

// Slots are numbered top row, bottom row, left column, right column. With 7 across and 5 down the
// columns start at 15 and 20. In Wide720 the step across is 50 + (808 - 350) / 6, rounded to 126,
// so slot 7 stands at 236 + 6 x 126 = 992.
TEST_P(TenTest, RowsAndColumnsHugThePlayArea)
{
    const TenRow& row = GetParam();
    const DecorationArea area = marginAreaOf(row.screen, row.size);
    // The limits are asked for separately, as they depend on the area and margins and not on the
    // drawn counts.
    const TenFit fit = tenFit(area, marginsOf(row.screen));
    EXPECT_EQ(fit.mostAcross, row.mostAcross);
    EXPECT_EQ(fit.mostDown, row.mostDown);
    const TenResult ten = arrangeTen(area, marginsOf(row.screen), row.across, row.down);
    EXPECT_TRUE(ten.TenFits);
    EXPECT_EQ(ten.size, Pixels {row.expectedSize});
    EXPECT_EQ(ten.NotAboveBelow, row.NotAboveBelow);
    EXPECT_EQ(ten.NotLeftRight, row.NotLeftRight);
    for (const TenRow::Expected& expected : row.expected) {
        if (expected.slot == 0) {
            break;
        }
        EXPECT_EQ(ten.places.at(expected.slot), at(expected.left, expected.top))
            << "slot " << expected.slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TenTest, ::testing::ValuesIn(kTenRows), [](const auto& info) {
    return std::string(info.param.name);
});

// Two columns of five take slots 1 to 10, so parking must begin at 11 and reach the last slot.
TEST(MarginArrangementsTest, TenWithOnlyColumnsParksEverySlotItDoesNotPlace)
{
    const DecorationArea area = marginAreaOf(kWide800, 60);
    const TenResult ten = arrangeTen(area, marginsOf(kWide800), 7, 5);
    for (int slot = 11; slot <= kDecorationSlots; ++slot) {
        EXPECT_EQ(ten.places.at(slot), area.park) << "slot " << slot;
    }
}

// Drawn counts whose total may exceed the slots there are, with the point where the placed slots
// must end.
struct CapRow
{
    std::string_view name;
    int across;
    int down;
    // The first slot left over after the rows and the capped columns.
    int firstUnused;
};

// Seven across and six down would need 14 + 12 = 26 slots, so the columns drop to five and use
// exactly 24. Three and four need 6 + 8 = 14 and stay as drawn.
constexpr CapRow kCapRows[] = {
    {"SevenAcrossSixDownGivesFive", 7, 6, 25},
    {"SevenAcrossSevenDownGivesFive", 7, 7, 25},
    {"SixAcrossSevenDownGivesSix", 6, 7, 25},
    {"FiveAcrossSevenDownStays", 5, 7, 25},
    {"ThreeAcrossFourDownStays", 3, 4, 15},
};

class TenCapTest : public ::testing::TestWithParam<CapRow>
{ };

TEST_P(TenCapTest, RowsAndColumnsUseAtMostTwentyFourSlots)
{
    const CapRow& row = GetParam();
    const DecorationArea area = marginAreaOf(kFullHd, 40);
    const TenResult ten = arrangeTen(area, marginsOf(kFullHd), row.across, row.down);
    for (int slot = 1; slot < row.firstUnused; ++slot) {
        ASSERT_TRUE(ten.places.at(slot).has_value()) << "slot " << slot;
    }
    // A value of 25 lies past the last slot and means that all are used, so there is no leftover
    // slot to look at.
    if (row.firstUnused <= kDecorationSlots) {
        // When rows and columns are both placed, a leftover slot has no entry, unlike the case
        // with columns only, where it is parked.
        EXPECT_FALSE(ten.places.at(row.firstUnused).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TenCapTest, ::testing::ValuesIn(kCapRows), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(MarginArrangementsTest, CapsApplyToTheColumnsWithoutRows)
{
    // The rows are drawn (seven) but not placed: the columns still take five each.
    const DecorationArea area = marginAreaOf(kWide800, 40);
    const TenResult ten = arrangeTen(area, marginsOf(kWide800), 7, 7);
    EXPECT_TRUE(ten.NotAboveBelow);
    // Slot 6 opens the right column only if the left one stopped at five; with seven down it would
    // still stand on the left.
    EXPECT_EQ(ten.places.at(6)->left, Pixels {1156});
    EXPECT_EQ(ten.places.at(11), area.park);
}

// Unlike the two simpler arrangements, this one parks all slots when neither margin has room, and
// it leaves the size at the 50 it was given.
TEST(MarginArrangementsTest, TenWithBothMarginsNarrowParksEverythingAtTheCycleSize)
{
    const Screen screen {1024, 768, 0, 0};
    const DecorationArea area = marginAreaOf(screen, 50);
    const TenFit fit = tenFit(area, marginsOf(screen));
    EXPECT_FALSE(fit.TenFits);
    const TenResult ten = arrangeTen(area, marginsOf(screen), 0, 0);
    EXPECT_FALSE(ten.TenFits);
    EXPECT_EQ(ten.size, Pixels {50});
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        EXPECT_EQ(ten.places.at(slot), area.park) << "slot " << slot;
    }
}

} // namespace
} // namespace corvandel::layout

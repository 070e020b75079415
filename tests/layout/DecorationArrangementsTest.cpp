// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationArrangements.h"

#include "layout/testing/SlotPlacePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Pixels;

// Checks where each arrangement puts the 24 decoration slots, as plain arithmetic without a
// window. Tables of rows feed the parameterised tests: areaOf builds the screen area with its park
// place, placesBy turns a row's rule into a call, and the resulting places are compared in pixels.
// Other tests check which slots a layout keeps on its ring, which layout a draw names and how slot
// numbers are bounded. A slot that an arrangement does not use is still given a place, the park
// place beyond the screen's bottom right, for example 1124, 868 on 1024 x 768.
DecorationArea areaOf(int width, int height, int size)
{
    return {
        Pixels {width}, Pixels {height}, Pixels {size}, parkPlace(Pixels {width}, Pixels {height})};
}

// Joins an arrangement and its variant into one value, so that a table row can name both.
enum class Rule
{
    Hugging1,
    Hugging2,
    Hugging3,
    Two,
    Four,
    Five,
    SixNo1,
    SixNo2,
    Eight,
    Nine,
};

// Rings are asked for as All24, the layout that parks nothing, so each slot's place on the ring
// can be read. The switch has no default, which lets a compiler warn when a new Rule has no case.
SlotPlaces placesBy(Rule rule, const DecorationArea& area)
{
    switch (rule) {
    case Rule::Hugging1:
        return arrangeRing(DecorationLayout::All24, RingVariant::Hugging1, area);
    case Rule::Hugging2:
        return arrangeRing(DecorationLayout::All24, RingVariant::Hugging2, area);
    case Rule::Hugging3:
        return arrangeRing(DecorationLayout::All24, RingVariant::Hugging3, area);
    case Rule::Two:
        return arrangeTwo(area);
    case Rule::Four:
        return arrangeFour(area);
    case Rule::Five:
        return arrangeFive(area);
    // The variants differ at the ends of the top and bottom rows. With no1 the ends touch the
    // edge, at tops 0 and 1020 on a height of 1080 at 60. With no2 they stand one gap in, at 82
    // and 934.
    case Rule::SixNo1:
        return arrangeSixSeven(area, CornerVariant::no1);
    case Rule::SixNo2:
        return arrangeSixSeven(area, CornerVariant::no2);
    case Rule::Eight:
        return arrangeEight(area);
    case Rule::Nine:
        return arrangeNine(area);
    }
    return {};
}

// One slot's expected place, in pixels, with the screen and decoration size it was worked out for.
// The sizes leave remainders on purpose of the arithmetic: a change in how a gap is rounded moves
// the later slots of a row by several pixels.
struct PlaceRow
{
    std::string_view name;
    Rule rule;
    int width;
    int height;
    int size;
    // Counts from 1 to 24. The same number stands in different spots by rule: slot 1 is the top
    // left corner in Hugging-1 but lies on the left edge in Two.
    int slot;
    // Hugging-1 steps by size plus gap, 60 + 100 = 160: slot 4 is at 3 * 160 = 480 and slot 7 at
    // 960, four short of the true edge at 964. Hugging-2 centres on multiples of dx: slot 5 is at
    // 5 * 171 - 20 = 835. Six steps by 188 + 60 = 248, so slot 7 is at 188 + 6 * 248 = 1676.
    int left;
    // Hugging-2's slot 12 is the seventh down the right side, at 7 * 96 - 20 = 652. Six steps by
    // 82 + 60 = 142, so its lower row with the ends one gap in is at 82 + 6 * 142 = 934. Four and
    // Five step by twice the size, 80 at 40 pixels.
    int top;
};

// Hugging-1 on 1024 x 768 at 60: the gaps 604 / 6 and 348 / 6 drop their fractions (100, 58).
// Hugging-2 and Two on 1024 x 768 at 40: dx = 170.67 to 171, dy = 96, half a decoration 20.
// Six to Nine on 1920 x 1080 at 60: gx = 187.5 to the even 188, gy = 82.5 to the even 82.
constexpr PlaceRow kPlaceRows[] = {
    {"Hugging1FirstCorner", Rule::Hugging1, 1024, 768, 60, 1, 0, 0},
    {"Hugging1TopMiddle", Rule::Hugging1, 1024, 768, 60, 4, 480, 0},
    {"Hugging1TopRightCorner", Rule::Hugging1, 1024, 768, 60, 7, 960, 0},
    {"Hugging1RightSide", Rule::Hugging1, 1024, 768, 60, 10, 960, 354},
    {"Hugging1BottomRightShortOfTheEdge", Rule::Hugging1, 1024, 768, 60, 13, 960, 708},
    {"Hugging1BottomLeftCorner", Rule::Hugging1, 1024, 768, 60, 19, 0, 708},
    {"Hugging1LastUpTheLeft", Rule::Hugging1, 1024, 768, 60, 24, 0, 118},
    {"Hugging2TopFirst", Rule::Hugging2, 1024, 768, 40, 1, 151, 0},
    {"Hugging2TopLast", Rule::Hugging2, 1024, 768, 40, 5, 835, 0},
    {"Hugging2RightFirst", Rule::Hugging2, 1024, 768, 40, 6, 984, 76},
    {"Hugging2RightLast", Rule::Hugging2, 1024, 768, 40, 12, 984, 652},
    {"Hugging2BottomBelowSlotFive", Rule::Hugging2, 1024, 768, 40, 13, 835, 728},
    {"Hugging2BottomBelowSlotOne", Rule::Hugging2, 1024, 768, 40, 17, 151, 728},
    {"Hugging2LeftLowest", Rule::Hugging2, 1024, 768, 40, 18, 0, 652},
    {"Hugging2LeftHighest", Rule::Hugging2, 1024, 768, 40, 24, 0, 76},
    {"Hugging3TopFirst", Rule::Hugging3, 1024, 768, 40, 1, 108, 0},
    {"Hugging3TopLast", Rule::Hugging3, 1024, 768, 40, 7, 876, 0},
    {"Hugging3RightFirst", Rule::Hugging3, 1024, 768, 40, 8, 984, 108},
    {"Hugging3BottomBelowSlotSeven", Rule::Hugging3, 1024, 768, 40, 13, 876, 728},
    {"Hugging3LeftLowest", Rule::Hugging3, 1024, 768, 40, 20, 0, 620},
    {"TwoStartsWhereHugging2Ends", Rule::Two, 1024, 768, 40, 1, 0, 76},
    {"TwoLeftLowest", Rule::Two, 1024, 768, 40, 7, 0, 652},
    {"TwoRightHighest", Rule::Two, 1024, 768, 40, 8, 984, 76},
    {"TwoTopFirst", Rule::Two, 1024, 768, 40, 15, 151, 0},
    {"TwoBottomLast", Rule::Two, 1024, 768, 40, 24, 835, 728},
    {"FourDownTheLeft", Rule::Four, 1024, 768, 40, 4, 0, 568},
    {"FourBottomLeftCorner", Rule::Four, 1024, 768, 40, 6, 0, 728},
    {"FourAlongTheBottom", Rule::Four, 1024, 768, 40, 7, 80, 728},
    {"FourUpTheRight", Rule::Four, 1024, 768, 40, 12, 984, 648},
    {"FourTopRightCorner", Rule::Four, 1024, 768, 40, 16, 984, 0},
    {"FourLastAlongTheTop", Rule::Four, 1024, 768, 40, 20, 80, 0},
    {"FourParksTheRest", Rule::Four, 1024, 768, 40, 21, 1124, 868},
    {"FiveAlongTheTop", Rule::Five, 1024, 768, 40, 4, 824, 0},
    {"FiveDownTheRight", Rule::Five, 1024, 768, 40, 7, 984, 80},
    {"FiveBottomLeftCorner", Rule::Five, 1024, 768, 40, 16, 0, 728},
    {"FiveLastUpTheLeft", Rule::Five, 1024, 768, 40, 20, 0, 80},
    {"FiveParksTheRest", Rule::Five, 1024, 768, 40, 24, 1124, 868},
    {"SixNo2FirstRowEnd", Rule::SixNo2, 1920, 1080, 60, 1, 188, 82},
    {"SixNo2TopRowOnTheEdge", Rule::SixNo2, 1920, 1080, 60, 2, 436, 0},
    {"SixNo2LastRowEnd", Rule::SixNo2, 1920, 1080, 60, 7, 1676, 82},
    {"SixNo2BottomRowEnd", Rule::SixNo2, 1920, 1080, 60, 8, 188, 934},
    {"SixNo2BottomRowOnTheEdge", Rule::SixNo2, 1920, 1080, 60, 13, 1428, 1020},
    {"SixNo2LeftColumn", Rule::SixNo2, 1920, 1080, 60, 15, 0, 224},
    {"SixNo2RightColumn", Rule::SixNo2, 1920, 1080, 60, 20, 1860, 224},
    {"SixNo1FirstRowEndOnTheEdge", Rule::SixNo1, 1920, 1080, 60, 1, 188, 0},
    {"SixNo1LastRowEndOnTheEdge", Rule::SixNo1, 1920, 1080, 60, 7, 1676, 0},
    {"SixNo1BottomRowEndOnTheEdge", Rule::SixNo1, 1920, 1080, 60, 8, 188, 1020},
    {"SixNo1LastBottomRowEnd", Rule::SixNo1, 1920, 1080, 60, 14, 1676, 1020},
    {"EightFirst", Rule::Eight, 1920, 1080, 60, 1, 188, 82},
    {"EightBottomRightCorner", Rule::Eight, 1920, 1080, 60, 14, 1676, 934},
    {"EightLeftColumn", Rule::Eight, 1920, 1080, 60, 15, 188, 224},
    {"EightRightColumn", Rule::Eight, 1920, 1080, 60, 20, 1676, 224},
    {"NineTopRightCorner", Rule::Nine, 1920, 1080, 60, 7, 1676, 82},
    {"NineBottomRightCorner", Rule::Nine, 1920, 1080, 60, 13, 1676, 934},
    {"NineBottomLeftCorner", Rule::Nine, 1920, 1080, 60, 19, 188, 934},
    {"NineLastUpTheLeft", Rule::Nine, 1920, 1080, 60, 24, 188, 224},
};

class ArrangementPlaceTest : public ::testing::TestWithParam<PlaceRow>
{ };

TEST_P(ArrangementPlaceTest, SlotStandsWhereTheRulePutsIt)
{
    const PlaceRow& row = GetParam();
    const SlotPlaces places = placesBy(row.rule, areaOf(row.width, row.height, row.size));
    // Must hold before the line below, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(places.at(row.slot).has_value());
    EXPECT_EQ(*places.at(row.slot), (SlotPlace {Pixels {row.left}, Pixels {row.top}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ArrangementPlaceTest, ::testing::ValuesIn(kPlaceRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// What a layout leaves of a ring: how many slots stay, one slot that must stay and one that must
// be parked.
struct KeptRow
{
    std::string_view name;
    DecorationLayout layout;
    RingVariant ring;
    // Depends on the ring as well as on the layout. FourCorners keeps 4 on Hugging-1, where slots
    // 1, 7, 13 and 19 are the corners themselves. It keeps 8 on the other two rings, where each
    // corner lies between two slots, such as 5 and 6 on Hugging-2.
    int kept;
    int keptSlot;
    // 0 when the layout parks nothing, as with All24; the test then skips the check, since there
    // is no slot 0.
    int parkedSlot;
};

constexpr KeptRow kKeptRows[] = {
    {"ThreePerSide", DecorationLayout::ThreePerSide, RingVariant::Hugging2, 8, 22, 23},
    {"BigCorners", DecorationLayout::BigCorners, RingVariant::Hugging3, 20, 24, 16},
    {"Skip", DecorationLayout::Skip, RingVariant::Hugging1, 12, 23, 24},
    {"FourCornersOnHugging1", DecorationLayout::FourCorners, RingVariant::Hugging1, 4, 19, 24},
    {"FourCornersOnHugging2", DecorationLayout::FourCorners, RingVariant::Hugging2, 8, 6, 7},
    {"FourCornersOnHugging3", DecorationLayout::FourCorners, RingVariant::Hugging3, 8, 20, 21},
    {"EVEN", DecorationLayout::EVEN, RingVariant::Hugging2, 12, 24, 1},
    {"Edges", DecorationLayout::Edges, RingVariant::Hugging1, 12, 18, 3},
    {"Inside", DecorationLayout::Inside, RingVariant::Hugging3, 12, 21, 24},
    {"All24", DecorationLayout::All24, RingVariant::Hugging1, 24, 24, 0},
};

class RingKeptTest : public ::testing::TestWithParam<KeptRow>
{ };

// Builds the ring twice, once whole and once with the row's layout, and compares slot by slot.
// Parking must take slots away without moving or renumbering the others.
TEST_P(RingKeptTest, KeepsItsSlotsOnTheRingAndParksTheOthers)
{
    const KeptRow& row = GetParam();
    const DecorationArea area = areaOf(1024, 768, 40);
    const SlotPlaces ring = arrangeRing(DecorationLayout::All24, row.ring, area);
    const SlotPlaces kept = arrangeRing(row.layout, row.ring, area);
    int keptCount = 0;
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        ASSERT_TRUE(kept.at(slot).has_value());
        // A slot counts as kept when it is not at the park place. This works because no place on
        // the ring lies beyond the screen.
        if (*kept.at(slot) != area.park) {
            EXPECT_EQ(kept.at(slot), ring.at(slot)) << "slot " << slot;
            ++keptCount;
        }
    }
    EXPECT_EQ(keptCount, row.kept);
    EXPECT_NE(*kept.at(row.keptSlot), area.park);
    if (row.parkedSlot != 0) {
        EXPECT_EQ(*kept.at(row.parkedSlot), area.park);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RingKeptTest, ::testing::ValuesIn(kKeptRows), [](const auto& info) {
    return std::string(info.param.name);
});

// Which arrangement a draw names, in play or outside it.
struct DrawRow
{
    std::string_view name;
    int draw;
    // Matters for draw 8, which gives Eight outside play but Ten in play.
    bool playMode;
    DecorationLayout layout;
};

// The rows take both sides of the borders: 17 still names All24, while 18 and 24 both fall to Ten.
constexpr DrawRow kDrawRows[] = {
    {"OneFirst", 1, false, DecorationLayout::One},
    {"SevenInPlay", 7, true, DecorationLayout::Seven},
    {"EightOutsidePlay", 8, false, DecorationLayout::Eight},
    {"EightGivesTenInPlay", 8, true, DecorationLayout::Ten},
    {"NineGivesTenInPlay", 9, true, DecorationLayout::Ten},
    {"ThreePerSide", 10, false, DecorationLayout::ThreePerSide},
    {"FourCorners", 13, true, DecorationLayout::FourCorners},
    {"All24", 17, false, DecorationLayout::All24},
    {"TenOutsidePlay", 18, false, DecorationLayout::Ten},
    {"TenAtTheTop", 24, true, DecorationLayout::Ten},
};

class LayoutDrawTest : public ::testing::TestWithParam<DrawRow>
{ };

TEST_P(LayoutDrawTest, DrawNamesTheArrangement)
{
    const DrawRow& row = GetParam();
    EXPECT_EQ(decorationLayoutFor(row.draw, row.playMode), row.layout);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LayoutDrawTest, ::testing::ValuesIn(kDrawRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// Four starts down the left edge and Five along the top, so the same cell carries different slot
// numbers. Each of Four's slots is therefore looked for among all twenty of Five's.
TEST(DecorationArrangementsTest, FourAndFiveFillTheSameTwentyCells)
{
    const DecorationArea area = areaOf(1280, 1024, 50);
    const SlotPlaces four = arrangeFour(area);
    const SlotPlaces five = arrangeFive(area);
    // Stops at 20 because slots 21 to 24 are parked; they hold no cell on the screen's edge.
    for (int slot = 1; slot <= 20; ++slot) {
        bool found = false;
        for (int other = 1; other <= 20; ++other) {
            found = found || five.at(other) == four.at(slot);
        }
        EXPECT_TRUE(found) << "Four's slot " << slot << " is no cell of Five";
    }
}

TEST(DecorationArrangementsTest, SlotOutsideTheTwentyFourIsRefused)
{
    // No arrangement is needed, since the slot number itself is refused. 0 and 25 lie just outside
    // the range, and 0 would be the first index if slots counted from zero.
    const SlotPlaces places;
    EXPECT_THROW((void)places.at(0), std::out_of_range);
    EXPECT_THROW((void)places.at(25), std::out_of_range);
}

} // namespace
} // namespace corvandel::layout

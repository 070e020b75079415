// SPDX-License-Identifier: GPL-3.0-or-later
// The board's places of each hole: pegs on both tracks, the thermometer and the two bars.

#include "engine/PegHoleTable.h"

#include <gtest/gtest.h>

namespace corvandel::engine {
namespace {

// Checks PegHoleTable as a pure lookup from track, hole and board style to the places of the peg,
// the thermometer and the bar. Tables of sample holes pin exact coordinates at the ends, turns and
// gaps, and a final sweep over all holes checks the direction of movement in between. Tops are
// measured downwards, so a marker that rises has a falling number.
struct PegCase
{
    const char* name;
    Track track;
    int hole;
    int boardStyle;
    int left;
    int top;
};

// Hole 4 stands at 6560 in the peg board tests, three steps of 160 above hole 1 at 7040. Five such
// steps would put hole 6 at 6240, and the expected 6180 includes 60 more for the gap between
// groups. Hole 50 appears for styles 5 and 1 to show that only the left edge differs, 1950 against
// 1960.
constexpr PegCase kPegs[] {
    {"FirstHoleTrackOne", Track::TrackOne, 1, 1, 210, 7040},
    {"FirstHoleTrackTwo", Track::TrackTwo, 1, 1, 450, 7040},
    {"SixthHoleAfterTheGroupGap", Track::TrackOne, 6, 2, 210, 6180},
    {"BoardFiveTrackTwoUpTheLeft", Track::TrackTwo, 20, 5, 460, 3840},
    {"BoardFiveTrackTwoDownTheRight", Track::TrackTwo, 50, 5, 1950, 1920},
    {"BoardFiveTrackTwoInTheTopTurn", Track::TrackTwo, 40, 5, 1090, 420},
    {"BoardOneTrackTwoDownTheRight", Track::TrackTwo, 50, 1, 1960, 1920},
    {"TopTurnTrackOne", Track::TrackOne, 36, 1, 210, 940},
    {"DownTheRightTrackOne", Track::TrackOne, 46, 1, 2200, 1280},
    {"BottomTurnTrackTwo", Track::TrackTwo, 83, 1, 1640, 7440},
    {"UpTheMiddleTrackOne", Track::TrackOne, 86, 1, 1080, 7040},
    {"UpTheMiddleTrackTwoTop", Track::TrackTwo, 120, 1, 1330, 1280},
    {"FinishHole", Track::TrackTwo, 121, 6, 1200, 820},
};

class PegHoleTablePegTest : public ::testing::TestWithParam<PegCase>
{ };

TEST_P(PegHoleTablePegTest, PegStandsOnItsHole)
{
    const PegCase& row = GetParam();
    const PegHoleRow place = PegHoleTable(row.track, row.hole, row.boardStyle);
    EXPECT_EQ(place.pegLeft, row.left);
    EXPECT_EQ(place.pegTop, row.top);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, PegHoleTablePegTest, ::testing::ValuesIn(kPegs), [](const auto& info) {
        return std::string(info.param.name);
    });

struct ThermometerCase
{
    const char* name;
    int hole;
    int top;
};

// The steps are not even: 60 from hole 1 to 2, but 70 from hole 60 to 61. From 30 to 60, 60 to 90
// and 90 to 120 the rise is 1980 each time, so a single fixed step per hole would miss these
// values.
constexpr ThermometerCase kThermometers[] {
    {"FirstHole", 1, 7920},
    {"SecondHole", 2, 7860},
    {"TenthHole", 10, 7320},
    {"HoleThirty", 30, 6000},
    {"HoleSixty", 60, 4020},
    {"HoleSixtyOne", 61, 3950},
    {"HoleNinety", 90, 2040},
    {"HoleOneHundredTwenty", 120, 60},
    {"FinishHole", 121, 0},
};

class PegHoleTableThermometerTest : public ::testing::TestWithParam<ThermometerCase>
{ };

TEST_P(PegHoleTableThermometerTest, ThermometerRisesTheSameOnBothTracks)
{
    const ThermometerCase& row = GetParam();
    // The two calls differ in board style as well as track, so equal results show that neither
    // changes the thermometer.
    EXPECT_EQ(PegHoleTable(Track::TrackOne, row.hole, 7).thermometerTop, row.top);
    EXPECT_EQ(PegHoleTable(Track::TrackTwo, row.hole, 8).thermometerTop, row.top);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, PegHoleTableThermometerTest, ::testing::ValuesIn(kThermometers), [](const auto& info) {
        return std::string(info.param.name);
    });

struct BarCase
{
    const char* name;
    int hole;
    int barOneTop;
    int barOneHeight;
    int barTwoTop;
};

// Bar one grows upwards from a nearly fixed foot: 3800 + 150 and 3770 + 180 both give 3950, and
// the last two rows give 3960. The final hole lifts both bars by 100, more than the 30 and 40
// between the first two holes.
constexpr BarCase kBars[] {
    {"FirstHole", 1, 3800, 150, 7720},
    {"SecondHole", 2, 3770, 180, 7680},
    {"HoleOneHundredTwenty", 120, 220, 3740, 4100},
    {"FinishHole", 121, 120, 3840, 4000},
};

class PegHoleTableBarTest : public ::testing::TestWithParam<BarCase>
{ };

TEST_P(PegHoleTableBarTest, BarsRiseWithTheHole)
{
    const BarCase& row = GetParam();
    const PegHoleRow one = PegHoleTable(Track::TrackOne, row.hole, 9);
    EXPECT_EQ(one.barTop, row.barOneTop);
    EXPECT_EQ(one.barHeight, row.barOneHeight);
    EXPECT_EQ(PegHoleTable(Track::TrackTwo, row.hole, 12).barTop, row.barTwoTop);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, PegHoleTableBarTest, ::testing::ValuesIn(kBars), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(PegHoleTableTest, MarkersOnlyClimbAsTheHoleGrows)
{
    // Starts at 2 because each hole is compared with the one before it, and holes count from 1.
    // The strict comparison also fails when two neighbouring holes share a place, and the streamed
    // hole number tells which pair it was.
    for (int hole = 2; hole <= 121; ++hole) {
        const PegHoleRow before = PegHoleTable(Track::TrackOne, hole - 1, 1);
        const PegHoleRow after = PegHoleTable(Track::TrackOne, hole, 1);
        EXPECT_LT(after.thermometerTop, before.thermometerTop) << hole;
        EXPECT_LT(after.barTop, before.barTop) << hole;
        EXPECT_LT(PegHoleTable(Track::TrackTwo, hole, 1).barTop,
            PegHoleTable(Track::TrackTwo, hole - 1, 1).barTop)
            << hole;
    }
}

} // namespace
} // namespace corvandel::engine

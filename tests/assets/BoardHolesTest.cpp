// SPDX-License-Identifier: GPL-3.0-or-later
// The peg boards have a hole under every place a peg can stand: the peg-hole table's places (the
// peg picture is 180 x 180 twips, its hole under its centre) fall on a dark hole with a light rim.

#include "ResourcePictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <span>
#include <string>

namespace corvandel::assets::testing {
namespace {

struct BoardRow
{
    const char* name;
    int style;
    int gameLength;
};

constexpr std::array kBoards {
    BoardRow {"BOARDSPIX1-121", 1, 121},
    BoardRow {"BOARDSPIX2-121", 2, 121},
    BoardRow {"BOARDSPIX3-121", 3, 121},
    BoardRow {"BOARDSPIX4-121", 4, 121},
    BoardRow {"BOARDSPIX5-121", 5, 121},
    BoardRow {"BOARDSPIX6-121", 6, 121},
    BoardRow {"BOARDSPIX1-61", 1, 61},
    BoardRow {"BOARDSPIX2-61", 2, 61},
    BoardRow {"BOARDSPIX3-61", 3, 61},
    BoardRow {"BOARDSPIX4-61", 4, 61},
    BoardRow {"BOARDSPIX5-61", 5, 61},
    BoardRow {"BOARDSPIX6-61", 6, 61},
    BoardRow {"BOARDSPIX1-121-BLUE", 1, 121},
    BoardRow {"BOARDSPIX1-121-GOLD", 1, 121},
    BoardRow {"BOARDSPIX1-61-PINK", 1, 61},
    BoardRow {"BOARDSPIX1-61-WHT", 1, 61},
    BoardRow {"BOARDSPIX3-121-GRN", 3, 121},
    BoardRow {"BOARDSPIX3-121-WHT", 3, 121},
    BoardRow {"BOARDSPIX3-61-ORNG", 3, 61},
    BoardRow {"BOARDSPIX3-61-PPL", 3, 61},
};

// A peg's place in twips inside the board frame, as the peg-hole table gives it.
struct PegPlace
{
    int track; // 1 for the first dealer's track, 2 for the other
    int hole;
    double left;
    double top;
    bool straight; // on one of the three straights, where both tracks' holes stand side by side
};

// Holes every game of 121 uses, for boards 1..4 (board 5 and 6 differ on track two's sides).
constexpr std::array kPlaces121 {
    PegPlace {1, 1, 210, 7040, true},
    PegPlace {1, 20, 210, 3840, true},
    PegPlace {1, 38, 520, 380, false},
    PegPlace {1, 60, 2200, 3640, true},
    PegPlace {1, 83, 1640, 7650, false},
    PegPlace {1, 100, 1080, 4680, true},
    PegPlace {1, 121, 1200, 820, false},
    PegPlace {2, 38, 720, 620, false},
    PegPlace {2, 83, 1640, 7440, false},
    PegPlace {2, 100, 1330, 4680, true},
};

// Track two's straights, where boards 5 and 6 set their holes 10 twips apart from the others.
constexpr std::array kTrackTwoSides {
    PegPlace {2, 1, 450, 7040, true},
    PegPlace {2, 20, 450, 3840, true},
    PegPlace {2, 60, 1960, 3640, true},
};
constexpr std::array kTrackTwoSidesOnBoards5And6 {
    PegPlace {2, 1, 460, 7040, true},
    PegPlace {2, 20, 460, 3840, true},
    PegPlace {2, 60, 1950, 3640, true},
};

// A game of 61 stands on the even holes (twice the score) and the last one.
constexpr std::array kPlaces61 {
    PegPlace {1, 2, 210, 6880, true},
    PegPlace {1, 40, 1060, 140, false},
    PegPlace {1, 60, 2200, 3640, true},
    PegPlace {1, 84, 1340, 7540, false},
    PegPlace {1, 120, 1080, 1280, true},
    PegPlace {1, 121, 1200, 820, false},
    PegPlace {2, 40, 1090, 420, false},
    PegPlace {2, 84, 1480, 7370, false},
    PegPlace {2, 120, 1330, 1280, true},
};

// The pegs' start places before the first points.
constexpr std::array kStartPlaces {
    PegPlace {1, 0, 210, 7460, false},
    PegPlace {1, 0, 210, 7680, false},
    PegPlace {2, 0, 450, 7460, false},
    PegPlace {2, 0, 450, 7680, false},
};

constexpr double kTwipsPerPixel = 15;
constexpr double kPegHalf = 90;

QPointF holeCentre(const PegPlace& place)
{
    return {(place.left + kPegHalf) / kTwipsPerPixel, (place.top + kPegHalf) / kTwipsPerPixel};
}

int lightness(const QImage& image, QPointF at)
{
    return qGray(
        image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
}

// The brightest pixel on the ring around the hole, where the rim lies.
int brightestRim(const QImage& image, QPointF centre)
{
    int brightest = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const double distance = std::hypot(dx, dy);
            if (distance >= 2.8 && distance <= 3.6) {
                brightest = std::max(brightest, lightness(image, centre + QPointF(dx, dy)));
            }
        }
    }
    return brightest;
}

void expectHole(const QImage& board, const PegPlace& place)
{
    SCOPED_TRACE("track " + std::to_string(place.track) + " hole " + std::to_string(place.hole)
        + " at " + std::to_string(place.left) + ", " + std::to_string(place.top));
    const QPointF centre = holeCentre(place);
    const int hole = lightness(board, centre);
    EXPECT_LE(hole, 80);
    EXPECT_GE(brightestRim(board, centre), hole + 60);
}

void PrintTo(const BoardRow& row, std::ostream* out)
{
    *out << row.name;
}

class BoardHolesTest : public ::testing::TestWithParam<BoardRow>
{ };

TEST_P(BoardHolesTest, EveryPegPlaceHasAHoleUnderIt)
{
    const BoardRow& row = GetParam();
    const QImage board = decodedResource(row.name).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(171, 560));
    const bool shifted = row.style == 5 || row.style == 6;
    for (const PegPlace& place : kStartPlaces) {
        expectHole(board, place);
    }
    if (row.gameLength == 121) {
        for (const PegPlace& place : kPlaces121) {
            expectHole(board, place);
        }
        for (const PegPlace& place : shifted ? kTrackTwoSidesOnBoards5And6 : kTrackTwoSides) {
            expectHole(board, place);
        }
    } else {
        for (const PegPlace& place : kPlaces61) {
            expectHole(board, place);
        }
    }
}

TEST_P(BoardHolesTest, TheBoardIsBrighterBetweenTheTracksThanInTheHoles)
{
    const BoardRow& row = GetParam();
    const QImage board = decodedResource(row.name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(board.isNull());
    const auto& places = row.gameLength == 121 ? std::span<const PegPlace>(kPlaces121)
                                               : std::span<const PegPlace>(kPlaces61);
    for (const PegPlace& place : places) {
        if (!place.straight || place.track != 1) {
            continue;
        }
        SCOPED_TRACE("hole " + std::to_string(place.hole));
        // Track two stands 240 to 250 twips inward of track one on every straight.
        const double inward = place.left > 1200 ? -120 : 120;
        const QPointF between = holeCentre({1, place.hole, place.left + inward, place.top, true});
        EXPECT_GE(lightness(board, between), lightness(board, holeCentre(place)) + 50);
    }
}

INSTANTIATE_TEST_SUITE_P(PegBoards,
    BoardHolesTest,
    ::testing::ValuesIn(kBoards),
    [](const ::testing::TestParamInfo<BoardRow>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The short game's board leaves the odd holes out: no peg of a game of 61 ever stands there.
constexpr std::array kOddPlaces {
    PegPlace {1, 1, 210, 7040, true},
    PegPlace {1, 21, 210, 3640, true},
    PegPlace {1, 59, 2200, 3480, true},
    PegPlace {2, 99, 1330, 4840, true},
};

constexpr std::array kShortBoards {
    BoardRow {"BOARDSPIX1-61", 1, 61},
    BoardRow {"BOARDSPIX2-61", 2, 61},
    BoardRow {"BOARDSPIX3-61", 3, 61},
    BoardRow {"BOARDSPIX4-61", 4, 61},
    BoardRow {"BOARDSPIX5-61", 5, 61},
    BoardRow {"BOARDSPIX6-61", 6, 61},
    BoardRow {"BOARDSPIX1-61-PINK", 1, 61},
    BoardRow {"BOARDSPIX3-61-PPL", 3, 61},
};

class ShortBoardTest : public ::testing::TestWithParam<BoardRow>
{ };

TEST_P(ShortBoardTest, OddPlacesHaveNoHole)
{
    const QImage board = decodedResource(GetParam().name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(board.isNull());
    for (const PegPlace& place : kOddPlaces) {
        SCOPED_TRACE("hole " + std::to_string(place.hole));
        EXPECT_GT(lightness(board, holeCentre(place)), 80);
    }
}

INSTANTIATE_TEST_SUITE_P(PegBoards,
    ShortBoardTest,
    ::testing::ValuesIn(kShortBoards),
    [](const ::testing::TestParamInfo<BoardRow>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace corvandel::assets::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures laid over other pictures keep a transparent ground where what lies under them must
// show: the banners over the highlight band, the instruction pages over their background, the
// statistics frame over its rows, the bar boards' overlay over the bars, and the decorations.

#include "ResourcePictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace corvandel::assets::testing {
namespace {

struct SeeThroughRow
{
    const char* name;
    int x; // a point that must be see-through
    int y;
    int opaqueX; // and one that must be drawn
    int opaqueY;
};

constexpr std::array kSeeThrough {
    SeeThroughRow {"WIN1MSGENG1", 0, 0, 46, 11},
    SeeThroughRow {"WIN4MSGFRA18", 259, 21, 130, 11},
    SeeThroughRow {"PTS2MSG17", 10, 11, 160, 11},
    SeeThroughRow {"PTS3MSGCRIB", 0, 0, 29, 11},
    SeeThroughRow {"INSTRENG1", 3, 3, 345, 300},
    SeeThroughRow {"INSTRFRA3", 686, 552, 345, 300},
    SeeThroughRow {"SCRBOARDGRN", 185, 185, 3, 185},
    SeeThroughRow {"BOARDSPIX10INV", 85, 130, 2, 130},
    SeeThroughRow {"CUTCARDSRED", 1, 1, 46, 80},
    SeeThroughRow {"DESIGN_ImgPegChoix_4", 0, 0, 6, 6},
    SeeThroughRow {"DESIGN_ImgsmSuits_13", 0, 0, 20, 20},
    SeeThroughRow {"DESIGN_ImgThermoBar_2", 2, 300, 23, 300},
    SeeThroughRow {"DESIGN_ImgNumGold_8", 1, 1, 37, 53},
};

void PrintTo(const SeeThroughRow& row, std::ostream* out)
{
    *out << row.name;
}

class TransparencyTest : public ::testing::TestWithParam<SeeThroughRow>
{ };

TEST_P(TransparencyTest, GroundIsSeeThroughAndTheMotifIsNot)
{
    const SeeThroughRow& row = GetParam();
    const QImage picture = decodedResource(row.name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(qAlpha(picture.pixel(row.x, row.y)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(row.opaqueX, row.opaqueY)), 255);
}

INSTANTIATE_TEST_SUITE_P(Overlays,
    TransparencyTest,
    ::testing::ValuesIn(kSeeThrough),
    [](const ::testing::TestParamInfo<SeeThroughRow>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace corvandel::assets::testing

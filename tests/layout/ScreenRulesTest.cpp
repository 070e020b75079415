// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ScreenRules.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::layout {
namespace {

using forms::Pixels;

// Checks the two screen rules side by side, then the centring helper the layout offsets agree
// with. Each row feeds one screen to screenFactsAtStart, which takes width and height, and to
// screenFactsOnResize, which takes the height alone, so a row can expect different facts from the
// two.
struct ScreenRow
{
    std::string_view name;
    int width;
    int height;
    ScreenFacts atStart;
    ScreenFacts onResize;
};

// The rules part in two rows: 768 x 1024 is large only on resize, and 640 x 480 has a margin only
// on resize. Height601 sits one pixel above the exact 600 and so already counts as having a
// margin.
constexpr ScreenRow kScreens[] = {
    {"Small800x600", 800, 600, {false, false}, {false, false}},
    {"Exact1024x768", 1024, 768, {true, false}, {true, false}},
    {"Wide1366x768", 1366, 768, {true, false}, {true, false}},
    {"Hd1280x720", 1280, 720, {false, true}, {false, true}},
    {"Tall1280x1024", 1280, 1024, {true, true}, {true, true}},
    {"FullHd1920x1080", 1920, 1080, {true, true}, {true, true}},
    {"NarrowTall768x1024", 768, 1024, {false, true}, {true, true}},
    {"Tiny640x480", 640, 480, {false, false}, {false, true}},
    {"Height601", 1024, 601, {false, true}, {false, true}},
};

class ScreenRulesTest : public ::testing::TestWithParam<ScreenRow>
{ };

TEST_P(ScreenRulesTest, StartAndResizeRules)
{
    const ScreenRow& row = GetParam();
    EXPECT_EQ(screenFactsAtStart(Pixels {row.width}, Pixels {row.height}), row.atStart);
    EXPECT_EQ(screenFactsOnResize(Pixels {row.height}), row.onResize);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenRulesTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(CentredOffsetTest, HalfTheDifferenceOrZero)
{
    EXPECT_EQ(centredOffset(Pixels {1366}, Pixels {1024}), Pixels {171});
    EXPECT_EQ(centredOffset(Pixels {1280}, Pixels {800}), Pixels {240});
    EXPECT_EQ(centredOffset(Pixels {1024}, Pixels {1024}), Pixels {0});
    // A window wider than the screen is held at 0; plain halving would give -80.
    EXPECT_EQ(centredOffset(Pixels {640}, Pixels {800}), Pixels {0});
    // 165 / 2 = 82.5 goes to the even 82.
    EXPECT_EQ(centredOffset(Pixels {765}, Pixels {600}), Pixels {82});
}

} // namespace
} // namespace corvandel::layout

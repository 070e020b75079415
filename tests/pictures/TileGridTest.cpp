// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/TileGrid.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

namespace corvandel::pictures {
namespace {

using forms::Pixels;

// A tile whose top-left pixel is red and the rest blue, so a copy's origin can be found.
QImage markedTile(int width, int height)
{
    QImage tile(width, height, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    return tile;
}

struct GridRow
{
    const char* name;
    int W;
    int H;
    int w;
    int h;
    int copies;
};

constexpr GridRow kGrids[] = {
    {"PlaidOverTheCardArea", 572, 273, 60, 60, 50},
    {"TileAsLargeAsTheTarget", 572, 273, 572, 273, 4},
    {"VelourOverTheScreen", 1024, 768, 30, 18, 35 * 43},
    {"ZeroWidthTile", 572, 273, 0, 18, 0},
    {"ZeroHeightTile", 572, 273, 30, 0, 0},
};

class TileGridTest : public ::testing::TestWithParam<GridRow>
{ };

TEST_P(TileGridTest, ColumnsAndRowsIncludeTheClippedLastOnes)
{
    const GridRow& row = GetParam();
    QImage surface(row.W, row.H, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    const QImage tile = markedTile(std::max(row.w, 1), std::max(row.h, 1));
    QPainter painter(&surface);
    EXPECT_EQ(
        copyTileGrid(painter, Pixels {row.W}, Pixels {row.H}, tile, Pixels {row.w}, Pixels {row.h}),
        row.copies);
    painter.end();
    // The last copy reaches the bottom-right corner.
    EXPECT_EQ(surface.pixelColor(row.W - 1, row.H - 1).alpha() == 0, row.copies == 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TileGridTest, ::testing::ValuesIn(kGrids), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(TileGridTest, EveryCopyStartsOnTheGrid)
{
    QImage drawn(572, 273, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&drawn);
    copyTileGrid(painter, Pixels {572}, Pixels {273}, markedTile(60, 60), Pixels {60}, Pixels {60});
    painter.end();
    EXPECT_EQ(drawn.pixelColor(540, 240), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(541, 240), QColor(Qt::blue));
    // The last column starts at 540 and is clipped at 572; the last row starts at 240.
    EXPECT_EQ(drawn.pixelColor(571, 272), QColor(Qt::blue));
}

} // namespace
} // namespace corvandel::pictures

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
    // Fill first, then mark: the fill covers the whole tile and would wipe out the red pixel.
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
    // Columns times rows, each being the whole quotient plus one: 572 / 60 gives 9 + 1 and 273 /
    // 60 gives 4 + 1, so 50. A tile as large as the target still counts 2 x 2 = 4, with three
    // copies falling outside. A side of 0 gives no copies.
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
    // Starts with alpha 0 everywhere, so a pixel that is still transparent afterwards was not
    // painted.
    surface.fill(Qt::transparent);
    // An image with a zero side is null and has no pixel to mark, so the tile gets at least one
    // pixel. The call below still receives the row's real 0.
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
    // 540 is 9 x 60 and 240 is 4 x 60, the origin of the tenth column and fifth row. Red there and
    // blue one pixel to the right places that copy exactly.
    EXPECT_EQ(drawn.pixelColor(540, 240), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(541, 240), QColor(Qt::blue));
    // The last column starts at 540 and is clipped at 572; the last row starts at 240.
    EXPECT_EQ(drawn.pixelColor(571, 272), QColor(Qt::blue));
}

// A tile whose pixels differ from their neighbours, so a copy out of place shows; see-through
// in part where its format holds alpha, as the tiler's tiles with alpha are.
QImage patternedTile(int width, int height, QImage::Format format)
{
    // Asks the format itself, so a new row with another format gets see-through pixels exactly
    // when it can hold them.
    const bool alpha = QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    QImage tile(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha runs from 128 to 255, so no pixel is fully transparent. The values are written
            // as straight alpha, and the conversion at the end premultiplies them where the format
            // needs it.
            tile.setPixel(
                x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) % 256, alpha ? 128 + x % 128 : 255));
        }
    }
    return tile.convertToFormat(format);
}

struct FillRow
{
    const char* name;
    int W;
    int H;
    int w;
    int h;
    QImage::Format tileFormat;
    QImage::Format format;
};

// Covers tiles smaller and larger than the image, a single pixel, and tiles whose format differs
// from the image's, which have to be converted before they are copied.
const FillRow kFills[] = {
    {"VelourOverTheTable", 984, 728, 30, 18, QImage::Format_RGB32, QImage::Format_RGB32},
    {"PlaidOverTheCardArea", 572, 273, 60, 60, QImage::Format_RGB32, QImage::Format_RGB32},
    {"TileLargerThanTheImage", 100, 50, 520, 520, QImage::Format_RGB32, QImage::Format_RGB32},
    {"OnePixelTile", 33, 17, 1, 1, QImage::Format_RGB32, QImage::Format_RGB32},
    {"SeeThroughTileReplacesWhatWasThere",
        300,
        200,
        37,
        23,
        QImage::Format_ARGB32_Premultiplied,
        QImage::Format_ARGB32_Premultiplied},
    {"StraightAlphaTileIsPremultiplied",
        300,
        200,
        37,
        23,
        QImage::Format_ARGB32,
        QImage::Format_ARGB32_Premultiplied},
    {"IndexedTileOverAnOpaqueImage", 120, 90, 13, 9, QImage::Format_Indexed8, QImage::Format_RGB32},
};

class FillWithTilesTest : public ::testing::TestWithParam<FillRow>
{ };

TEST_P(FillWithTilesTest, EveryPixelIsTheTilesPixelAtItsPlaceInTheGrid)
{
    const FillRow& row = GetParam();
    const QImage tile = patternedTile(row.w, row.h, row.tileFormat);
    QImage filled(row.W, row.H, row.format);
    // Opaque black lies underneath, so a see-through tile that was blended instead of copied would
    // come out mixed with black and fail.
    filled.fill(Qt::black);

    fillWithTiles(filled, tile);

    // The source copy of the painter converts the tile to the image's format, as a painter does.
    const QImage expected = tile.convertToFormat(row.format);
    // Mismatches are counted and reported once; a check for each pixel could print over 700,000
    // failures for the largest image.
    int wrong = 0;
    for (int y = 0; y < row.H; ++y) {
        for (int x = 0; x < row.W; ++x) {
            // The remainder finds the tile's pixel: at x = 983 with a tile 30 wide it is column
            // 23, and at y = 727 with a height of 18 it is row 7.
            wrong += filled.pixel(x, y) != expected.pixel(x % row.w, y % row.h) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Ties the two ways of tiling together: fillWithTiles must give the same image as copyTileGrid
// through a painter, including the format conversion and the clipped edges.
TEST_P(FillWithTilesTest, PaintsWhatTheGridOfCopiesPaints)
{
    const FillRow& row = GetParam();
    const QImage tile = patternedTile(row.w, row.h, row.tileFormat);
    QImage painted(row.W, row.H, row.format);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    copyTileGrid(painter, Pixels {row.W}, Pixels {row.H}, tile, Pixels {row.w}, Pixels {row.h});
    // Painting is finished before the image is compared.
    painter.end();
    QImage filled(row.W, row.H, row.format);
    filled.fill(Qt::black);

    fillWithTiles(filled, tile);

    EXPECT_EQ(filled, painted);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FillWithTilesTest, ::testing::ValuesIn(kFills), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::pictures

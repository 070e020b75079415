// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FrostedGlass.h"

#include "forms/Contrast.h"
#include "forms/Picture.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvandel::forms {
namespace {

// Checks that a picture placed behind frosted glass comes out smooth and no brighter than the
// glass allows, keeps its hue and is not darkened more than needed. The tests paint small
// pictures, pass them through behindFrostedGlass with these shared settings and measure the
// luminance of the resulting pixels. Both limits are read from the settings, so the checks follow
// if the values change.
constexpr FrostedGlass kGlass {8, 0.05, 0.08};

double luminanceOf(QRgb pixel)
{
    return relativeLuminance(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

// Every pixel's luminance, darkest first.
std::vector<double> sortedLuminances(const QImage& image)
{
    std::vector<double> luminances;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            luminances.push_back(luminanceOf(image.pixel(x, y)));
        }
    }
    std::sort(luminances.begin(), luminances.end());
    return luminances;
}

// A single colour throughout, so smoothing changes nothing and only the darkening shows.
PicturePtr plainGlassGround(QColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(std::move(image));
}

// Upright stripes four pixels wide, pale and deep green in turn, as a tube pattern is.
PicturePtr stripes()
{
    QImage image(120, 60, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        // Columns 0 to 3 are pale, 4 to 7 deep, and so on.
        const QRgb colour = (x / 4) % 2 == 0 ? qRgb(150, 255, 150) : qRgb(0, 60, 0);
        for (int y = 0; y < image.height(); ++y) {
            image.setPixel(x, y, colour);
        }
    }
    return Picture::fromImage(std::move(image));
}

TEST(FrostedGlassTest, StripesAreSmoothedAndDarkenedToTheDepthInTheirOwnHue)
{
    const PicturePtr striped = stripes();
    const PicturePtr shown = behindFrostedGlass(striped, kGlass);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, striped) << "the picture itself stays as it is";
    const QImage& image = shown->image();
    ASSERT_EQ(image.size(), QSize(120, 60));

    const std::vector<double> luminances = sortedLuminances(image);
    // With 7200 sorted pixels this is index 3599, the middle one; the next line takes index 6479,
    // nine tenths of the way up.
    EXPECT_LE(luminances[(luminances.size() - 1) / 2], kGlass.middleLuminance);
    EXPECT_LE(luminances[(luminances.size() - 1) * 9 / 10], kGlass.brightLuminance);
    // Across the middle row, away from the edges, the stripes have melted into an even shade.
    const int row = image.height() / 2;
    double darkest = 1.0;
    double brightest = 0.0;
    // Leaves out 16 columns at each side, where the edge affects the smoothing.
    for (int x = 16; x < image.width() - 16; ++x) {
        darkest = std::min(darkest, luminanceOf(image.pixel(x, row)));
        brightest = std::max(brightest, luminanceOf(image.pixel(x, row)));
    }
    // The usual contrast formula. The stripes start at roughly 10 to 1 and must end under 1.2.
    EXPECT_LT((brightest + 0.05) / (darkest + 0.05), 1.2);
    const QColor middle(image.pixel(60, row));
    EXPECT_GT(middle.green(), middle.red());
    EXPECT_GT(middle.green(), middle.blue());
}

TEST(FrostedGlassTest, TheLayerIsTheThinnestThatReachesTheDepth)
{
    const PicturePtr shown = behindFrostedGlass(plainGlassGround(Qt::white), kGlass);
    ASSERT_NE(shown, nullptr);
    const double luminance = luminanceOf(shown->image().pixel(30, 20));
    // White must land between 0.045 and 0.05: under the limit, but by no more than a tenth.
    EXPECT_LE(luminance, kGlass.middleLuminance);
    EXPECT_GT(luminance, kGlass.middleLuminance * 0.9) << "deeper than it takes";
}

TEST(FrostedGlassTest, PictureDeepEnoughAlreadyShowsAsItIs)
{
    // Its luminance is about 0.008, well under both limits, so no darkening is due.
    const PicturePtr deep = plainGlassGround(QColor(20, 20, 40));
    const PicturePtr shown = behindFrostedGlass(deep, kGlass);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QColor(shown->image().pixel(0, 0)), QColor(20, 20, 40));
    EXPECT_EQ(QColor(shown->image().pixel(59, 39)), QColor(20, 20, 40));
}

TEST(FrostedGlassTest, NoPictureGivesNone)
{
    EXPECT_EQ(behindFrostedGlass(nullptr, kGlass), nullptr);
}

} // namespace
} // namespace corvandel::forms

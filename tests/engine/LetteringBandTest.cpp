// SPDX-License-Identifier: GPL-3.0-or-later
// The band under the show's HAND / CRIB lettering and totals, and under the winner's words: the
// letters read on it by themselves at their size, whatever shade of its set the band is drawn in.
#include "engine/LetteringBand.h"

#include "forms/Contrast.h"
#include "support/TestResources.h"

#include <QImage>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corvandel::engine {
namespace {

struct ShadeRow
{
    const char* name;
    forms::Colour shade;
};

void PrintTo(const ShadeRow& row, std::ostream* out)
{
    *out << row.name;
}

// The lightest shades of each colour set's list, where light letters read least.
constexpr ShadeRow kShades[] = {
    {"BlueSky", forms::rgb(0, 128, 255)},
    {"BlueCornflower", forms::rgb(62, 126, 252)},
    {"GreenBright", forms::rgb(23, 210, 51)},
    {"GoldLight", forms::rgb(201, 166, 27)},
    {"OrangeLight", forms::rgb(211, 131, 58)},
    {"OrangeRed", forms::rgb(255, 0, 0)},
    {"PinkMagenta", forms::rgb(255, 0, 255)},
    {"PinkPale", forms::rgb(247, 149, 190)},
    {"PurpleLight", forms::rgb(174, 81, 251)},
    {"WhiteGrey", forms::rgb(128, 128, 128)},
    {"WhiteBlack", forms::rgb(0, 0, 0)},
};

class LetteringBandTest : public ::testing::TestWithParam<ShadeRow>
{
protected:
    forms::PicturePtr picture(const std::string& name) const
    {
        const auto bytes = resources.ReadResource(name);
        EXPECT_TRUE(bytes) << name;
        if (!bytes) {
            return nullptr;
        }
        auto decoded = forms::Picture::fromBytes(std::as_bytes(*bytes));
        EXPECT_TRUE(decoded) << name;
        return decoded ? decoded.value() : nullptr;
    }

    testing::TestResources resources;
};

// Of the letters' light pixels (their body, the dark outline left out), the share that reads at
// 4.5 to 1 on the band.
double shareReading(const forms::PicturePtr& lettering, forms::Colour band)
{
    const QImage& image = lettering->image();
    int light = 0;
    int reading = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const forms::Colour colour = forms::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            if (qAlpha(pixel) == 255 && forms::relativeLuminance(colour) > 0.5) {
                ++light;
                reading += forms::contrastRatio(colour, band) >= 4.5 ? 1 : 0;
            }
        }
    }
    return light == 0 ? 0.0 : double(reading) / light;
}

TEST_P(LetteringBandTest, TheLettersReadOnTheBandWithoutTheirOutline)
{
    const forms::Colour shade = GetParam().shade;
    for (int style = 1; style <= 3; ++style) {
        const std::string prefix = "PTS" + std::to_string(style) + "MSG";
        for (const std::string caption : {"HAND", "CRIB", "MAIN"}) {
            for (const int total : {0, 1, 17, 29}) {
                const forms::PicturePtr captionPicture = picture(prefix + caption);
                const forms::PicturePtr totalPicture = picture(prefix + std::to_string(total));
                ASSERT_TRUE(captionPicture && totalPicture);
                const forms::Colour band =
                    bandUnderLettering(shade, {captionPicture, totalPicture});
                EXPECT_GE(shareReading(captionPicture, band), 0.9) << prefix << caption;
                EXPECT_GE(shareReading(totalPicture, band), 0.9) << prefix << total;
            }
        }
    }
    for (int family = 1; family <= 4; ++family) {
        const std::string name = "WIN" + std::to_string(family) + "MSGENG1";
        const forms::PicturePtr winner = picture(name);
        ASSERT_TRUE(winner);
        EXPECT_GE(shareReading(winner, bandUnderLettering(shade, {winner})), 0.9) << name;
    }
}

TEST_P(LetteringBandTest, TheBandKeepsTheShadesHue)
{
    const forms::Colour shade = GetParam().shade;
    const forms::PicturePtr lettering = picture("PTS1MSGHAND");
    ASSERT_TRUE(lettering);
    const forms::Colour band = bandUnderLettering(shade, {lettering});
    // A deeper mix of the shade towards black: each channel in the same proportion to the others.
    EXPECT_LE(band.red, shade.red);
    EXPECT_LE(band.green, shade.green);
    EXPECT_LE(band.blue, shade.blue);
    const int strongest = std::max({shade.red, shade.green, shade.blue});
    if (strongest > 0) {
        const double kept = double(std::max({band.red, band.green, band.blue})) / strongest;
        EXPECT_NEAR(band.red, shade.red * kept, 2.0);
        EXPECT_NEAR(band.green, shade.green * kept, 2.0);
        EXPECT_NEAR(band.blue, shade.blue * kept, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(SetShades,
    LetteringBandTest,
    ::testing::ValuesIn(kShades),
    [](const ::testing::TestParamInfo<ShadeRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::engine

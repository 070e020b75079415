// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FrostedGlass.h"

#include "forms/Colour.h"
#include "forms/Contrast.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvandel::forms {
namespace {

// Enough pixels for steady percentiles of a large picture.
constexpr int kMostSamples = 20000;
// The brightness of the glass's own colour: deep, so that its layer darkens all but the deepest
// pixels.
constexpr double kTintValue = 0.14;
constexpr int kOpaque = 255;

std::vector<Colour> samplePixels(const QImage& image)
{
    const auto area = static_cast<double>(image.width()) * image.height();
    const int step = std::max(1, static_cast<int>(std::ceil(std::sqrt(area / kMostSamples))));
    std::vector<Colour> pixels;
    for (int y = 0; y < image.height(); y += step) {
        for (int x = 0; x < image.width(); x += step) {
            const QRgb pixel = image.pixel(x, y);
            pixels.push_back(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    }
    return pixels;
}

// The luminances at the middle and a tenth of the way in from the brightest.
struct Levels
{
    double middle;
    double bright;
};

Levels levelsAmong(std::vector<double>& luminances)
{
    const auto at = [&](std::size_t index) {
        const auto nth = luminances.begin() + static_cast<std::ptrdiff_t>(index);
        std::nth_element(luminances.begin(), nth, luminances.end());
        return *nth;
    };
    const std::size_t last = luminances.size() - 1;
    return {at(last / 2), at(last * 9 / 10)};
}

// `image` under a layer of `tint` as thick as `alpha` (of 255).
QImage underLayer(const QImage& image, Colour tint, int alpha)
{
    QImage layered = image;
    QPainter painter(&layered);
    painter.fillRect(layered.rect(), QColor(tint.red, tint.green, tint.blue, alpha));
    painter.end();
    return layered;
}

Levels levelsOf(const QImage& image)
{
    std::vector<double> luminances;
    for (const Colour pixel : samplePixels(image)) {
        luminances.push_back(relativeLuminance(pixel));
    }
    return levelsAmong(luminances);
}

bool deepEnough(const Levels& levels, const FrostedGlass& glass)
{
    return levels.middle <= glass.middleLuminance && levels.bright <= glass.brightLuminance;
}

// Each pixel an average of those around it within about `frostPx`: shrunk smoothly, then grown
// back smoothly.
QImage frosted(const QImage& image, int frostPx)
{
    const int step = std::max(1, frostPx);
    const QImage shrunk = image.scaled(std::max(1, image.width() / step),
        std::max(1, image.height() / step),
        Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
    return shrunk
        .scaled(image.width(), image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// A deep shade of the pixel of middle luminance: its hue and saturation, little light.
Colour tintOf(const std::vector<Colour>& pixels)
{
    std::vector<Colour> byLuminance = pixels;
    const auto middle = byLuminance.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(byLuminance.begin(), middle, byLuminance.end(), [](Colour a, Colour b) {
        return relativeLuminance(a) < relativeLuminance(b);
    });
    float hue = 0;
    float saturation = 0;
    float value = 0;
    QColor(middle->red, middle->green, middle->blue).getHsvF(&hue, &saturation, &value);
    const QColor deep = QColor::fromHsvF(std::max(hue, 0.0F), saturation, float(kTintValue));
    return rgb(deep.red(), deep.green(), deep.blue());
}

} // namespace

PicturePtr behindFrostedGlass(const PicturePtr& picture, FrostedGlass glass)
{
    if (!picture || picture->image().isNull()) {
        return picture;
    }
    const QImage image = frosted(picture->image(), glass.frostPx);
    const Colour tint = tintOf(samplePixels(image));
    // The thinnest layer that is deep enough, as painted; a deep enough layer stays so as it
    // thickens.
    int thin = -1;
    int thick = kOpaque;
    while (thick - thin > 1) {
        const int alpha = (thin + thick) / 2;
        (deepEnough(levelsOf(underLayer(image, tint, alpha)), glass) ? thick : thin) = alpha;
    }
    return Picture::fromImage(underLayer(image, tint, thick));
}

} // namespace corvandel::forms

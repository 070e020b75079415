// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ReadableText.h"

#include "forms/Contrast.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/TextBox.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvandel::forms {
namespace {

// Enough pixels for a steady median of a wide text's ground.
constexpr int kMostSamples = 4096;
// Over the contrast a text needs, for the spread of the pixels under it.
constexpr double kSpreadMargin = 1.05;

QRect rectInWindow(const Control& control)
{
    const Point origin = control.positionInWindow();
    const int x = origin.x.pixels().value;
    const int y = origin.y.pixels().value;
    return QRect(x,
        y,
        (origin.x + control.width()).pixels().value - x,
        (origin.y + control.height()).pixels().value - y);
}

std::optional<Colour> medianOf(std::vector<Colour>& pixels)
{
    if (pixels.empty()) {
        return std::nullopt;
    }
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(), [](Colour a, Colour b) {
        return relativeLuminance(a) < relativeLuminance(b);
    });
    return *middle;
}

} // namespace

std::optional<Colour> pictureColourUnder(const Control& text, const Image& image)
{
    if (!image.picture()) {
        return std::nullopt;
    }
    const QImage& picture = image.picture()->image();
    const QRect shown = rectInWindow(image);
    const QRect under = rectInWindow(text).intersected(shown);
    if (under.isEmpty() || shown.isEmpty() || picture.isNull()) {
        return std::nullopt;
    }
    // A stretched picture fills the control; another one sits at its natural size.
    const double scaleX = image.stretch() ? double(picture.width()) / shown.width() : 1.0;
    const double scaleY = image.stretch() ? double(picture.height()) / shown.height() : 1.0;
    const int step = std::max(1,
        static_cast<int>(
            std::ceil(std::sqrt(double(under.width()) * under.height() / kMostSamples))));
    std::vector<Colour> pixels;
    for (int y = under.top(); y <= under.bottom(); y += step) {
        for (int x = under.left(); x <= under.right(); x += step) {
            const int px = static_cast<int>((x - shown.left() + 0.5) * scaleX);
            const int py = static_cast<int>((y - shown.top() + 0.5) * scaleY);
            if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) {
                continue;
            }
            const QRgb pixel = picture.pixel(px, py);
            if (qAlpha(pixel) == 0) {
                continue;
            }
            pixels.push_back(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    }
    return medianOf(pixels);
}

std::optional<Colour> pictureColourIn(const PicturePtr& picture, QRectF share)
{
    if (!picture || picture->image().isNull()) {
        return std::nullopt;
    }
    const QImage& image = picture->image();
    const QRect area = QRectF(share.left() * image.width(),
        share.top() * image.height(),
        share.width() * image.width(),
        share.height() * image.height())
                           .toAlignedRect()
                           .intersected(image.rect());
    std::vector<Colour> pixels;
    if (area.isEmpty()) {
        return std::nullopt;
    }
    const int step = std::max(1,
        static_cast<int>(
            std::ceil(std::sqrt(double(area.width()) * area.height() / kMostSamples))));
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0) {
                pixels.push_back(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    return medianOf(pixels);
}

Colour readableColour(Colour wanted, Colour ground, const Label& text)
{
    return nearestReadable(wanted, ground, neededContrast(text.font()) * kSpreadMargin);
}

void showReadable(Label& text, Colour wanted, const Image& ground)
{
    const std::optional<Colour> under = pictureColourUnder(text, ground);
    text.setForeColor(under ? readableColour(wanted, *under, text) : wanted);
}

void showReadable(Label& text, Colour wanted, const PicturePtr& ground, QRectF share)
{
    const std::optional<Colour> under = pictureColourIn(ground, share);
    text.setForeColor(under ? readableColour(wanted, *under, text) : wanted);
}

void showReadable(Label& text, Colour wanted, Colour ground)
{
    text.setForeColor(readableColour(wanted, ground, text));
}

void showReadable(TextBox& box, Colour wanted)
{
    box.setForeColor(
        nearestReadable(wanted, box.backColor(), neededContrast(box.font()) * kSpreadMargin));
}

} // namespace corvandel::forms

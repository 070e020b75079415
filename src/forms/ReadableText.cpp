// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ReadableText.h"

#include "forms/Contrast.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "forms/Window.h"
#include "forms/WindowPainter.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvandel::forms {
namespace {

// Enough pixels for a steady reading of a wide text's ground.
constexpr int kMostSamples = 600;
// Over the contrast a text needs, for the spread of the pixels under it.
constexpr double kSpreadMargin = 1.1;

// What a text in `font` needs on a picture, with the margin.
double neededWithMargin(const Font& font)
{
    return neededContrast(font) * kSpreadMargin;
}

// At most kMostSamples points of a rectangle, evenly apart.
int sampleStep(const QRect& area)
{
    return std::max(1,
        static_cast<int>(
            std::ceil(std::sqrt(double(area.width()) * area.height() / kMostSamples))));
}

// The pixels a text lies on, by their quarters from darkest to lightest.
class Ground
{
public:
    explicit Ground(const std::vector<Colour>& pixels)
    {
        if (pixels.empty()) {
            return;
        }
        std::vector<Pixel> byLuminance;
        byLuminance.reserve(pixels.size());
        for (const Colour pixel : pixels) {
            byLuminance.push_back({relativeLuminance(pixel), pixel});
        }
        const auto darker = [](const Pixel& a, const Pixel& b) {
            return a.luminance < b.luminance;
        };
        const auto nth = [&](std::size_t quarter) {
            const auto at = byLuminance.begin()
                + static_cast<std::ptrdiff_t>(quarter * (byLuminance.size() - 1) / 4);
            std::nth_element(byLuminance.begin(), at, byLuminance.end(), darker);
            return at->colour;
        };
        m_quarters = {nth(1), nth(2), nth(3)};
    }

    [[nodiscard]] bool empty() const { return !m_quarters; }
    [[nodiscard]] Colour median() const { return (*m_quarters)[1]; }
    // The colour nearest to `wanted` that reads over most of the ground: on its lighter quarter
    // for a text lighter than the middle, its darker quarter for a darker one, keeping to that
    // side; on the middle when that cannot be reached.
    [[nodiscard]] Colour readable(Colour wanted, double needed) const
    {
        const Colour middle = median();
        const bool lighter = relativeLuminance(wanted) >= relativeLuminance(middle);
        const Colour quarter = (*m_quarters)[lighter ? 2 : 0];
        if (contrastRatio(wanted, quarter) >= needed) {
            return wanted;
        }
        const Colour end = lighter ? colours::kWhite : colours::kBlack;
        for (const Colour ground : {quarter, middle}) {
            if (const std::optional<Colour> shown = mixToRead(wanted, end, ground, needed)) {
                return *shown;
            }
        }
        // Nothing on the text's own side reads: the nearest colour across the middle, or else
        // the end that reads best over most of the ground, black against its darker quarter or
        // white against its lighter one.
        const Colour across = nearestReadable(wanted, middle, needed);
        if (contrastRatio(across, middle) >= needed) {
            return across;
        }
        const std::array<Colour, 3>& quarters = *m_quarters;
        return contrastRatio(colours::kBlack, quarters[0])
                >= contrastRatio(colours::kWhite, quarters[2])
            ? colours::kBlack
            : colours::kWhite;
    }

private:
    struct Pixel
    {
        double luminance;
        Colour colour;
    };

    // The pixels at a quarter, half and three quarters of the way from darkest to lightest.
    std::optional<std::array<Colour, 3>> m_quarters;
};

void addOpaque(std::vector<Colour>& pixels, QRgb pixel)
{
    if (qAlpha(pixel) != 0) {
        pixels.push_back(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
}

// None when not one of the pixels is opaque.
std::optional<Ground> groundOf(const std::vector<Colour>& pixels)
{
    Ground ground(pixels);
    return ground.empty() ? std::nullopt : std::optional(std::move(ground));
}

// The opaque pixels of `image` inside `area`, sampled evenly.
std::optional<Ground> sampledGround(const QImage& image, const QRect& area)
{
    const int step = sampleStep(area);
    std::vector<Colour> pixels;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            addOpaque(pixels, image.pixel(x, y));
        }
    }
    return groundOf(pixels);
}

// Where the caption's lines lie in the window, else the whole label.
QRect captionPlace(const Label& text)
{
    const QRect place = text.rectInWindow();
    const QRect lines = text.textBounds(place);
    return lines.isEmpty() ? place : lines;
}

std::optional<Ground> groundUnder(const Control& text, const Image& image)
{
    if (!image.picture() || image.picture()->image().isNull()) {
        return std::nullopt;
    }
    const QImage& picture = image.picture()->image();
    const QRect shown = image.rectInWindow();
    const auto* label = dynamic_cast<const Label*>(&text);
    const QRect place = label != nullptr ? captionPlace(*label) : text.rectInWindow();
    const QRect under = place.intersected(shown);
    if (under.isEmpty() || shown.isEmpty()) {
        return std::nullopt;
    }
    // A stretched picture fills the control; another one sits at its natural size.
    const double scaleX = image.stretch() ? double(picture.width()) / shown.width() : 1.0;
    const double scaleY = image.stretch() ? double(picture.height()) / shown.height() : 1.0;
    const int step = sampleStep(under);
    std::vector<Colour> pixels;
    for (int y = under.top(); y <= under.bottom(); y += step) {
        for (int x = under.left(); x <= under.right(); x += step) {
            const int px = static_cast<int>((x - shown.left() + 0.5) * scaleX);
            const int py = static_cast<int>((y - shown.top() + 0.5) * scaleY);
            if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height()) {
                addOpaque(pixels, picture.pixel(px, py));
            }
        }
    }
    return groundOf(pixels);
}

std::optional<Ground> groundIn(const PicturePtr& picture, QRectF share)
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
    if (area.isEmpty()) {
        return std::nullopt;
    }
    return sampledGround(image, area);
}

Colour readableOn(Colour wanted, const std::optional<Ground>& ground, const Label& text)
{
    return ground ? ground->readable(wanted, neededWithMargin(text.font())) : wanted;
}

// What the window shows under the caption's lines of `text`, the text itself left out.
std::optional<Ground> groundShown(const Label& text)
{
    const Window& window = text.window();
    const QRect area = captionPlace(text).intersected(
        QRect(0, 0, window.width().pixels().value, window.height().pixels().value));
    if (area.isEmpty()) {
        return std::nullopt;
    }
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    paintWindowArea(window, painter, area, &text);
    painter.end();
    return sampledGround(image, image.rect());
}

} // namespace

std::optional<Colour> pictureColourUnder(const Control& text, const Image& image)
{
    const std::optional<Ground> ground = groundUnder(text, image);
    return ground ? std::optional(ground->median()) : std::nullopt;
}

std::optional<Colour> pictureColourIn(const PicturePtr& picture, QRectF share)
{
    const std::optional<Ground> ground = groundIn(picture, share);
    return ground ? std::optional(ground->median()) : std::nullopt;
}

Colour readableColour(Colour wanted, Colour ground, const Label& text)
{
    return nearestReadable(wanted, ground, neededWithMargin(text.font()));
}

void showReadable(Label& text, Colour wanted, const Image& ground)
{
    text.setForeColor(readableOn(wanted, groundUnder(text, ground), text));
}

void showReadable(Label& text, Colour wanted, const PicturePtr& ground, QRectF share)
{
    text.setForeColor(readableOn(wanted, groundIn(ground, share), text));
}

void showReadableWhereShown(Label& text, Colour wanted)
{
    text.setForeColor(readableOn(wanted, groundShown(text), text));
}

void showReadable(Label& text, Colour wanted, Colour ground)
{
    text.setForeColor(readableColour(wanted, ground, text));
}

void showReadable(TextBox& box, Colour wanted)
{
    box.setForeColor(nearestReadable(wanted, box.backColor(), neededWithMargin(box.font())));
}

} // namespace corvandel::forms

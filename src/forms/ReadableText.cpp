// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ReadableText.h"

#include "forms/Contrast.h"
#include "forms/Desktop.h"
#include "forms/Font.h"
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
#include <span>
#include <vector>

namespace corvandel::forms {
namespace {

// Enough pixels for a steady reading of a wide text's ground.
constexpr int kMostSamples = 600;
// Over the contrast a text needs, for the spread of the pixels under it: the least a colour
// keeps where its ground allows no more.
constexpr double kSpreadMargin = 1.1;

// At most kMostSamples points of a rectangle, evenly apart.
int sampleStep(const QRect& area)
{
    return std::max(1,
        static_cast<int>(
            std::ceil(std::sqrt(double(area.width()) * area.height() / kMostSamples))));
}

// How far a colour may go towards black or white where its ground allows it no more: it keeps a
// trace of its own hue.
constexpr double kFurthestMix = 0.9;

// `wanted`, else the least mix of it towards `end` that reaches `aim` on `ground`, else its
// furthest mix where that keeps `floor` there; each on the end's side of the ground.
std::optional<Colour> towards(Colour wanted, Colour end, Colour ground, double aim, double floor)
{
    if (readsFromSideOf(wanted, end, ground, aim)) {
        return wanted;
    }
    if (const std::optional<Colour> mixed = mixToRead(wanted, end, ground, aim)) {
        return mixed;
    }
    const Colour furthest = mixedColour(wanted, end, kFurthestMix);
    if (readsFromSideOf(furthest, end, ground, floor)) {
        return furthest;
    }
    return std::nullopt;
}

} // namespace

ReadingGround::ReadingGround(Colour plain)
    : m_shares {plain, plain, plain, plain, plain}
{ }

ReadingGround::ReadingGround(const std::array<Colour, 5>& shares)
    : m_shares(shares)
{ }

std::optional<ReadingGround> ReadingGround::of(std::span<const Colour> pixels)
{
    return ofShares(pixels, {10, 25, 50, 75, 90});
}

std::optional<ReadingGround> ReadingGround::withThinLines(std::span<const Colour> pixels)
{
    return ofShares(pixels, {2, 2, 50, 98, 98});
}

std::optional<ReadingGround> ReadingGround::ofShares(
    std::span<const Colour> pixels, const std::array<std::size_t, 5>& hundredths)
{
    if (pixels.empty()) {
        return std::nullopt;
    }
    struct Pixel
    {
        double luminance;
        Colour colour;
    };
    std::vector<Pixel> byLuminance;
    byLuminance.reserve(pixels.size());
    for (const Colour pixel : pixels) {
        byLuminance.push_back({relativeLuminance(pixel), pixel});
    }
    std::array<Colour, 5> shares;
    const auto darker = [](const Pixel& a, const Pixel& b) { return a.luminance < b.luminance; };
    // Shares asked darkest first each lie among the pixels from the one before on, which the
    // selection before has already put there: each search narrows to them.
    auto from = byLuminance.begin();
    for (std::size_t share = 0; share < shares.size(); ++share) {
        const auto at = byLuminance.begin()
            + static_cast<std::ptrdiff_t>(hundredths[share] * (byLuminance.size() - 1) / 100);
        if (at < from) {
            from = byLuminance.begin();
        }
        std::nth_element(from, at, byLuminance.end(), darker);
        shares[share] = at->colour;
        from = at;
    }
    return ReadingGround(shares);
}

Colour ReadingGround::readable(Colour wanted, const Font& font) const
{
    const double aim = aimedContrast(font);
    const double floor = neededContrast(font) * kSpreadMargin;
    const Colour middle = median();
    const bool lighter = relativeLuminance(wanted) >= relativeLuminance(middle);
    // Its own side first, then across the middle; against the weakest quarter of each side,
    // then against the middle.
    for (const bool middleOnly : {false, true}) {
        for (const bool light : {lighter, !lighter}) {
            const Colour end = light ? colours::kWhite : colours::kBlack;
            const Colour ground = middleOnly ? middle : m_shares[light ? 3 : 1];
            if (const std::optional<Colour> shown = towards(wanted, end, ground, aim, floor)) {
                return *shown;
            }
        }
    }
    return contrastRatio(colours::kBlack, m_shares[1])
            >= contrastRatio(colours::kWhite, m_shares[3])
        ? colours::kBlack
        : colours::kWhite;
}

bool ReadingGround::splits(const Font& font) const
{
    const double needed = neededContrast(font) * kSpreadMargin;
    const auto readsOnBoth = [&](Colour end) {
        return contrastRatio(end, m_shares[0]) >= needed
            && contrastRatio(end, m_shares[4]) >= needed;
    };
    return !readsOnBoth(colours::kBlack) && !readsOnBoth(colours::kWhite);
}

namespace {

void addOpaque(std::vector<Colour>& pixels, QRgb pixel)
{
    if (qAlpha(pixel) != 0) {
        pixels.push_back(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
}

// The opaque pixels of `image` inside `area`, sampled evenly.
std::optional<ReadingGround> sampledGround(const QImage& image, const QRect& area)
{
    const int step = sampleStep(area);
    std::vector<Colour> pixels;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        for (int x = area.left(); x <= area.right(); x += step) {
            addOpaque(pixels, image.pixel(x, y));
        }
    }
    return ReadingGround::of(pixels);
}

// Where the caption's lines lie in the window, else the whole label.
QRect captionPlace(const Label& text)
{
    const QRect place = text.rectInWindow();
    const QRect lines = text.textBounds(place);
    return lines.isEmpty() ? place : lines;
}

std::optional<ReadingGround> groundUnder(const Control& text, const Image& image)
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
    return ReadingGround::of(pixels);
}

Colour readableOn(Colour wanted, const std::optional<ReadingGround>& ground, const Label& text)
{
    return ground ? ground->readable(wanted, text.font()) : wanted;
}

// Whether the frames and boxes holding `control` are shown, so that the window shows it there.
bool containersShown(const Control& control)
{
    for (const Container* container = &control.container(); container->asControl() != nullptr;
         container = &container->asControl()->container()) {
        if (!container->asControl()->visible()) {
            return false;
        }
    }
    return true;
}

// What the window shows under the caption's lines of `text`, the text itself left out, thin
// lines included; none where a frame holding it is hidden.
std::optional<ReadingGround> groundShown(const Label& text)
{
    if (!containersShown(text)) {
        return std::nullopt;
    }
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
    // Every pixel: a line one pixel thin crossing the letters is what sampling would step over.
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width() * area.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            addOpaque(pixels, image.pixel(x, y));
        }
    }
    return ReadingGround::withThinLines(pixels);
}

} // namespace

std::optional<Colour> pictureColourUnder(const Control& text, const Image& image)
{
    const std::optional<ReadingGround> ground = groundUnder(text, image);
    return ground ? std::optional(ground->median()) : std::nullopt;
}

std::optional<ReadingGround> pictureGroundIn(const PicturePtr& picture, QRectF share)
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

std::optional<Colour> pictureColourIn(const PicturePtr& picture, QRectF share)
{
    const std::optional<ReadingGround> ground = pictureGroundIn(picture, share);
    return ground ? std::optional(ground->median()) : std::nullopt;
}

Colour readableColour(Colour wanted, Colour ground, const Font& font)
{
    return ReadingGround(ground).readable(wanted, font);
}

Colour groundForText(Colour ground, Colour text, const Font& font)
{
    // The text shows itself or a mix of it at most half way to the end on its side: the ground
    // moves away from that end until the half-way mix reaches the aim.
    const bool lightText = relativeLuminance(text) >= relativeLuminance(ground);
    const Colour end = lightText ? colours::kWhite : colours::kBlack;
    const Colour halfWay = mixedColour(text, end, 0.5);
    return mixToRead(
        ground, lightText ? colours::kBlack : colours::kWhite, halfWay, aimedContrast(font))
        .value_or(ground);
}

void showReadable(Label& text, Colour wanted, const Image& ground)
{
    text.setForeColor(readableOn(wanted, groundUnder(text, ground), text));
    // The ground's pixels may have been made only to be read here.
    text.window().desktop().picturesChanged();
}

void showReadable(Label& text, Colour wanted, const PicturePtr& ground, QRectF share)
{
    text.setForeColor(readableOn(wanted, pictureGroundIn(ground, share), text));
    text.window().desktop().picturesChanged();
}

void showReadableWhereShown(Label& text, Colour wanted)
{
    text.setForeColor(readableOn(wanted, readingGroundOf(text), text));
}

void showReadable(Label& text, Colour wanted, Colour ground)
{
    text.setForeColor(readableColour(wanted, ground, text.font()));
}

void showReadable(TextBox& box, Colour wanted)
{
    box.setForeColor(readableColour(wanted, box.backColor(), box.font()));
}

std::optional<ReadingGround> readingGroundOf(Label& text)
{
    const std::optional<ReadingGround> shown = groundShown(text);
    if (!shown || !shown->splits(text.font())) {
        text.setPlate(std::nullopt);
        return shown;
    }
    // A deep plate, for light letters.
    const Colour plate = groundForText(shown->darkerQuarter(), colours::kWhite, text.font());
    text.setPlate(plate);
    return ReadingGround(plate);
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
// Backgrounds of the panels that carry text: the options and highlights panels in three styles,
// the picture chooser's backdrop, the statistics board and its frame, the instructions background
// and the spare white bar. Where labels lie they are deep, in the colour's own hue, since the
// skins' text colours are mostly light or middling; their frames carry the bright colour.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

constexpr QSize kSmallPanel {171, 168};
constexpr QSize kBigPanel {183, 560};

void frame(QPainter& painter, QSize size, const QColor& colour, double width)
{
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(width / 2, width / 2, size.width() - width, size.height() - width));
}

// Style 1: the card-back colour, deep, with fine diagonal pinstripes.
QImage pinstripePanel(QSize size, const ColourFamily& colour)
{
    QImage image = filledImage(size, deepGround(colour));
    QPainter painter(&image);
    prepare(painter);
    QColor stripe = colour.base;
    stripe.setAlpha(28);
    painter.setPen(QPen(stripe, 1.2));
    for (int d = -size.height(); d < size.width(); d += 8) {
        painter.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
    }
    frame(painter, size, colour.base, 4);
    frame(painter, size, colour.dark, 1);
    return image;
}

// Style 2: a soft deep gradient with the four suits as a faint watermark.
QImage watermarkPanel(QSize size, const ColourFamily& colour)
{
    QImage image = filledImage(size, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, withLuminance(colour.base, kDeepGround * 1.4));
    shade.setColorAt(1, withLuminance(colour.dark, kDeepGround * 0.6));
    painter.fillRect(image.rect(), shade);
    QColor mark = colour.base;
    mark.setAlpha(30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    constexpr std::array kSuits {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    int i = 0;
    for (int y = 12; y < size.height(); y += 46) {
        for (int x = 10 + (i % 2) * 22; x < size.width(); x += 44) {
            painter.drawPath(suitPath(kSuits[(i + x / 44) % 4], QRectF(x, y, 24, 24)));
        }
        ++i;
    }
    frame(painter, size, colour.base, 2);
    return image;
}

// Style 3: dark brushed metal in the colour set's hue, with a rivet in each corner.
QImage metalPanel(QSize size, const ColourFamily& colour, std::uint32_t seed)
{
    QImage image = brushedMetal(size, deepGround(colour), seed);
    QPainter painter(&image);
    prepare(painter);
    frame(painter, size, scaled(colour.base, 0.9), 5);
    for (const QPointF corner : {QPointF(9, 9),
             QPointF(size.width() - 9, 9),
             QPointF(9, size.height() - 9),
             QPointF(size.width() - 9, size.height() - 9)}) {
        QRadialGradient rivet(corner - QPointF(1, 1), 4);
        rivet.setColorAt(0, Qt::white);
        rivet.setColorAt(1, colour.dark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(rivet);
        painter.drawEllipse(corner, 3, 3);
    }
    return image;
}

QImage chooserBackdrop(const ColourFamily& colour)
{
    constexpr QSize kSize {435, 295};
    QImage image = lacquerSurface(kSize,
        withLuminance(colour.base, kDeepGround * 1.5),
        withLuminance(colour.dark, kDeepGround * 0.6),
        seedFromName(("vbc" + std::string(colour.code)).c_str()));
    QPainter painter(&image);
    prepare(painter);
    // A rim of the colour at the sides and the bottom; along the top, where the title and the
    // message line lie, only a thin line.
    constexpr int kRim = 6;
    painter.fillRect(0, 0, kRim, kSize.height(), colour.base);
    painter.fillRect(kSize.width() - kRim, 0, kRim, kSize.height(), colour.base);
    painter.fillRect(0, kSize.height() - kRim, kSize.width(), kRim, colour.base);
    painter.fillRect(0, 0, kSize.width(), 2, colour.base);
    frame(painter, kSize, colour.dark, 1.5);
    return image;
}

// The statistics board, the lobby's table and the about box's window: a deep cloudy sheet with a
// glow of the colour at its edges.
QImage scoreBackground(const ColourFamily& colour)
{
    constexpr QSize kSize {350, 320};
    const TileNoise noise(seedFromName(("scrbck" + std::string(colour.code)).c_str()));
    const QColor sheet = deepGround(colour);
    return shadePixels(kSize, [&](int x, int y) {
        const double u = (x + 0.5) / kSize.width();
        const double v = (y + 0.5) / kSize.height();
        // The glow keeps to the outermost pixels, clear of the rows next to the edge.
        const double fromEdge =
            std::min({x + 0.5, kSize.width() - x - 0.5, y + 0.5, kSize.height() - y - 0.5});
        const double edge = std::exp(-fromEdge / 2.5);
        const double cloud = noise.fractal(u, v, 6, 6, 3) - 0.5;
        return mix(scaled(sheet, 1.0 + 0.25 * cloud), colour.base, 0.6 * edge);
    });
}

// The frame laid over the statistics rows: a bevelled border with corner suits, open inside.
QImage scoreFrame(const ColourFamily& colour)
{
    constexpr QSize kSize {370, 370};
    constexpr double kBorder = 10;
    QImage image = filledImage(kSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient bevel(0, 0, kSize.width(), kSize.height());
    bevel.setColorAt(0, colour.light);
    bevel.setColorAt(0.5, colour.base);
    bevel.setColorAt(1, colour.dark);
    QPainterPath border;
    border.addRect(QRectF(0, 0, kSize.width(), kSize.height()));
    border.addRect(
        QRectF(kBorder, kBorder, kSize.width() - 2 * kBorder, kSize.height() - 2 * kBorder));
    painter.setPen(Qt::NoPen);
    painter.setBrush(bevel);
    painter.drawPath(border);
    painter.setPen(QPen(colour.dark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kBorder - 0.5,
        kBorder - 0.5,
        kSize.width() - 2 * kBorder + 1,
        kSize.height() - 2 * kBorder + 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.light);
    const std::array<std::pair<Suit, QPointF>, 3> corners {{{Suit::Spade, {1, 1}},
        {Suit::Club, {1, kSize.height() - 9.0}},
        {Suit::Diamond, {kSize.width() - 9.0, kSize.height() - 9.0}}}};
    for (const auto& [suit, at] : corners) {
        painter.drawPath(suitPath(suit, QRectF(at, QSizeF(8, 8))));
    }
    painter.end();
    hardenAlpha(image);
    return image;
}

QImage instructionsBackground(const ColourFamily& colour)
{
    constexpr QSize kSize {690, 556};
    QImage image = clothSurface(
        kSize, colour.base, 0.0, seedFromName(("insbck" + std::string(colour.code)).c_str()));
    QPainter painter(&image);
    prepare(painter);
    QColor mark = colour.light;
    mark.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    constexpr std::array kSuits {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
    for (int row = 0; row * 40 < kSize.height(); ++row) {
        for (int col = 0; col * 40 < kSize.width(); ++col) {
            const double x = col * 40 + (row % 2) * 20 + 8;
            painter.drawPath(suitPath(kSuits[(row + col) % 4], QRectF(x, row * 40 + 8, 22, 22)));
        }
    }
    frame(painter, kSize, colour.dark, 4);
    return image;
}

QImage whiteBar()
{
    return shadePixels({22, 770}, [](int x, int) {
        const double across = (x + 0.5) / 22.0;
        const double body = std::pow(std::sin(std::numbers::pi * across), 0.7);
        return mix(QColor(176, 178, 184), QColor(252, 252, 254), body);
    });
}

} // namespace

void addPanelPictures(TaskList& tasks)
{
    tasks.push_back(
        {"options panels by card back", [] {
             std::vector<Picture> pictures;
             for (std::size_t i = 1; i < kCardBackColours.size(); ++i) {
                 const ColourFamily& colour = kCardBackColours[i];
                 const std::string code(colour.code);
                 pictures.push_back(
                     {"FBG1SM" + code, PictureKind::Gif, pinstripePanel(kSmallPanel, colour)});
                 pictures.push_back(
                     {"FBG1BIG" + code, PictureKind::Gif, pinstripePanel(kBigPanel, colour)});
             }
             return pictures;
         }});
    for (const ColourFamily& colour : kColourSets) {
        tasks.push_back(
            {"panels " + std::string(colour.code), [&colour] {
                 const std::string code(colour.code);
                 const std::uint32_t seed = seedFromName(("fbg3" + code).c_str());
                 return std::vector<Picture> {
                     {"FBG2SM" + code, PictureKind::Gif, watermarkPanel(kSmallPanel, colour)},
                     {"FBG2BIG" + code, PictureKind::Gif, watermarkPanel(kBigPanel, colour)},
                     {"FBG3SM" + code, PictureKind::Gif, metalPanel(kSmallPanel, colour, seed)},
                     {"FBG3BIG" + code, PictureKind::Gif, metalPanel(kBigPanel, colour, seed)},
                     {"VBCPIX" + code, PictureKind::Jpeg, chooserBackdrop(colour)},
                     {"SCRBCK" + code, PictureKind::Jpeg, scoreBackground(colour)},
                     {"SCRBOARD" + code, PictureKind::Gif, scoreFrame(colour)},
                     {"INSBCK" + code, PictureKind::Jpeg, instructionsBackground(colour)},
                 };
             }});
    }
    tasks.push_back({"white bar", [] {
                         return std::vector<Picture> {{"BARWHTMP", PictureKind::Jpeg, whiteBar()}};
                     }});
}

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's two pictures in the seventeen tube colours: the background ("CM-") and the
// foreground the titles and links lie on ("BX-"), deep in its middle so the skin's texts read.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"
#include "TileNoise.h"

#include <array>
#include <cmath>
#include <string_view>

namespace corvandel::assets {
namespace {

struct TubeColour
{
    std::string_view code; // as in the names: "BLU-1"
    std::string_view word; // the colour word
    int variant;
};

constexpr std::array<TubeColour, 17> kTubeColours {{{"BLU-1", "BLU", 1},
    {"BLU-2", "BLU", 2},
    {"BLU-3", "BLU", 3},
    {"BLU-4", "BLU", 4},
    {"GOLD-1", "GOLD", 1},
    {"GOLD-2", "GOLD", 2},
    {"GRN-1", "GRN", 1},
    {"GRN-2", "GRN", 2},
    {"ORNG-1", "ORNG", 1},
    {"ORNG-2", "ORNG", 2},
    {"ORNG-3", "ORNG", 3},
    {"PINK", "PINK", 1},
    {"PPL-1", "PPL", 1},
    {"PPL-2", "PPL", 2},
    {"WHT-1", "WHT", 1},
    {"WHT-2", "WHT", 2},
    {"WHT-3", "WHT", 3}}};

// A deep field with rising glossy arcs and a thin light border.
QImage aboutBackground(const ColourFamily& colour, std::uint32_t seed)
{
    constexpr QSize kSize {144, 185};
    const TileNoise noise(seed);
    QImage image = shadePixels(kSize, [&](int x, int y) {
        const double u = (x + 0.5) / kSize.width();
        const double v = (y + 0.5) / kSize.height();
        const double arcs = 0.5 + 0.5 * std::sin(18 * std::hypot(u - 0.1, v - 1.1));
        const double cloud = noise.fractal(u, v, 4, 5, 3);
        return mix(
            mix(colour.dark, colour.base, 0.3 + 0.7 * (1 - v)), colour.light, 0.25 * arcs * cloud);
    });
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(QPen(colour.light, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3, 3, kSize.width() - 6, kSize.height() - 6));
    return image;
}

// A deep card between tube-coloured rims and a spread of four suits near its corners: the skin's
// texts, light for most sets, read on it. The card runs off the top and the bottom: the about
// box's title and rights notice lie on those edges, and no rim may cross them.
QImage aboutForeground(const ColourFamily& colour)
{
    constexpr QSize kSize {396, 234};
    QImage image = filledImage(kSize, colour.base);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient rim(0, 0, kSize.width(), kSize.height());
    rim.setColorAt(0, colour.light);
    rim.setColorAt(1, colour.dark);
    painter.fillRect(image.rect(), rim);
    const QRectF card(10, -20, kSize.width() - 20, kSize.height() + 40);
    QRadialGradient deep(card.center(), card.width() * 0.7);
    deep.setColorAt(0, withLuminance(colour.dark, kDeepGround));
    deep.setColorAt(0.7, withLuminance(colour.base, kDeepGround * 2));
    deep.setColorAt(1, withLuminance(colour.base, kDeepGround * 5));
    painter.setPen(QPen(colour.dark, 1.5));
    painter.setBrush(deep);
    painter.drawRoundedRect(card, 14, 14);
    QColor mark = colour.base;
    mark.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    const std::array<std::pair<Suit, QPointF>, 4> corners {{{Suit::Spade, {20, 40}},
        {Suit::Heart, {kSize.width() - 50.0, 40}},
        {Suit::Club, {20, kSize.height() - 75.0}},
        {Suit::Diamond, {kSize.width() - 50.0, kSize.height() - 75.0}}}};
    for (const auto& [suit, at] : corners) {
        painter.drawPath(suitPath(suit, QRectF(at, QSizeF(30, 30))));
    }
    return image;
}

} // namespace

void addAboutPictures(TaskList& tasks)
{
    tasks.push_back(
        {"about pictures", [] {
             std::vector<Picture> pictures;
             for (const TubeColour& tube : kTubeColours) {
                 const ColourFamily colour = shadeOf(familyByWord(tube.word), tube.variant);
                 const std::string code(tube.code);
                 pictures.push_back({"CM-" + code,
                     PictureKind::Jpeg,
                     aboutBackground(colour, seedFromName(("cm" + code).c_str()))});
                 pictures.push_back({"BX-" + code, PictureKind::Jpeg, aboutForeground(colour)});
             }
             return pictures;
         }});
}

} // namespace corvandel::assets

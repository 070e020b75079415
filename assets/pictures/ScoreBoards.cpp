// SPDX-License-Identifier: GPL-3.0-or-later
// Thermometer boards 7 and 8 (two glass tubes the columns rise in, scaled by the thermometer
// places) and bar boards 9..12 (two bands the bars grow in, with an overlay frame and scale).

#include "BoardGeometry.h"
#include "BoardPictures.h"
#include "Canvas.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <array>

namespace corvandel::assets {
namespace {

// The thermometer columns stand at 0 and 1880 twips, 690 twips wide.
constexpr std::array<double, 2> kTubeCentres {23.0, 1880.0 / kTwipsPerPixel + 23.0};
// At 15 twips to the pixel this is 533.3 + 13.5, about 546.8. The 13.5 is half the height of the
// 27-pixel bulb picture, so with its top at 8000 twips that picture centres on the glass bulb.
constexpr double kBulbCentreY = 8000.0 / kTwipsPerPixel + 13.5;

// Centre is the tube's x position. The glass reaches 9 pixels to either side, which leaves a
// margin around the liquid column's half-width of 5.5.
void drawTube(
    QPainter& painter, double centre, const QColor& glass, const QColor& edge, bool scaleOnRight)
{
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(glass);
    painter.drawRoundedRect(QRectF(centre - 9, 1, 18, kBulbCentreY), 9, 9);
    // Drawn after the tube so that the bulb's fill covers the tube's rounded lower end.
    painter.drawEllipse(QPointF(centre, kBulbCentreY), 13, 13);
    // The sign mirrors the scale, so one routine serves both tubes and their marks can face each
    // other across the board.
    const double side = scaleOnRight ? 1 : -1;
    for (int hole = 5; hole <= 120; hole += 5) {
        const double y = thermometerTop(hole);
        // Marks start 2 pixels outside the glass; multiples of ten get the longer one, so hole 15
        // draws 4 pixels and hole 20 draws 7.
        const double length = hole % 10 == 0 ? 7 : 4;
        painter.drawLine(QPointF(centre + side * 11, y), QPointF(centre + side * (11 + length), y));
    }
}

QImage thermometerBackground(int style, const ColourFamily& back, std::uint32_t seed)
{
    if (style == 7) {
        return lacquerSurface(kBoardSize, back.light, back.base, seed);
    }
    return clothSurface(kBoardSize, mix(back.dark, Qt::black, 0.2), 0.3, seed);
}

} // namespace

// Paints from the back forwards: surface, border, suits, tubes, then label plates. Style 7 puts
// dark lines on a lighter lacquer and the other style light lines on dark cloth, which is why each
// colour below is chosen by style.
QImage drawThermometerBoard(int style, const ColourFamily& back)
{
    // The seed depends only on the style and the colour code, not on the order in which tasks run.
    const std::string seedName = "thermo" + std::to_string(style) + std::string(back.code);
    QImage image = thermometerBackground(style, back, seedFromName(seedName.c_str()));
    QPainter painter(&image);
    prepare(painter);
    const QColor frame = style == 7 ? back.dark : back.light;
    painter.setPen(QPen(frame, 4));
    painter.setBrush(Qt::NoBrush);
    // A 4-pixel pen is centred on its path, so an inset of 2 keeps the whole border inside the
    // picture.
    painter.drawRect(QRectF(2, 2, kBoardSize.width() - 4, kBoardSize.height() - 4));

    // Between the tubes, a column of the four suits under the side marks.
    const QColor suitColour =
        style == 7 ? mix(back.dark, back.base, 0.3) : mix(back.light, back.base, 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColour);
    const std::array suits {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (std::size_t i = 0; i < suits.size(); ++i) {
        // Tops fall at 250, 320, 390 and 460. The box spans x 71 to 101, so its middle, 86, lies
        // about halfway between the tube centres at 23 and 148.3.
        painter.drawPath(suitPath(suits[i], QRectF(71, 250 + 70.0 * i, 30, 32)));
    }

    const QColor glass =
        style == 7 ? mix(Qt::white, back.light, 0.4) : mix(Qt::black, back.dark, 0.5);
    const QColor edge = style == 7 ? back.dark : QColor(220, 224, 232);
    drawTube(painter, kTubeCentres[0], glass, edge, true);
    drawTube(painter, kTubeCentres[1], glass, edge, false);
    drawLabelPlates(painter, style, withLuminance(back.dark, kDeepGround), frame);
    return image;
}

namespace {

// Colours shared by a bar board and its overlay, so that the two pictures match when laid
// together.
struct BarLook
{
    QColor bandTop;
    QColor bandBottom;
    QColor grid;
    QColor frame;
    QColor frameLine;
};

// Ordered by style: entry 0 is style 9 and entry 3 is style 12.
const std::array<BarLook, 4> kBarLooks {{
    {QColor(40, 52, 76),
        QColor(14, 18, 30),
        QColor(90, 110, 150),
        QColor(150, 160, 178),
        QColor(236, 240, 248)},
    {QColor(120, 76, 40),
        QColor(60, 32, 14),
        QColor(190, 140, 90),
        QColor(200, 164, 80),
        QColor(255, 236, 170)},
    {QColor(10, 10, 14),
        QColor(0, 0, 0),
        QColor(0, 150, 170),
        QColor(20, 24, 30),
        QColor(0, 230, 255)},
    {QColor(246, 236, 206),
        QColor(214, 196, 150),
        QColor(170, 140, 90),
        QColor(110, 70, 40),
        QColor(240, 220, 170)},
}};

constexpr double kSide = 7;
constexpr double kDividerTop = 262;
constexpr double kDividerBottom = 268;

} // namespace

// The layer beneath the bars. Style must be 9 to 12, because style - 9 is the index into
// kBarLooks.
QImage drawBarBoard(int style)
{
    const BarLook& look = kBarLooks[style - 9];
    QImage image = filledImage(kBoardSize, look.bandBottom);
    QPainter painter(&image);
    prepare(painter);
    for (const auto& [top, bottom] :
        {std::pair {0.0, kTrackOneBarBottom}, std::pair {kDividerBottom, 560.0}}) {
        // Each band gets its own gradient, so both run through the full range from bandTop to
        // bandBottom.
        QLinearGradient shade(0, top, 0, bottom);
        shade.setColorAt(0, look.bandTop);
        shade.setColorAt(1, look.bandBottom);
        painter.fillRect(QRectF(0, top, kBoardSize.width(), bottom - top), shade);
    }
    painter.setPen(QPen(look.grid, 1, Qt::DotLine));
    for (const Track track : {Track::One, Track::Two}) {
        for (int hole = 10; hole <= 120; hole += 10) {
            // The overlay takes its marks from barTop too, so these dotted lines meet its long
            // marks at every tenth hole.
            const double y = barTop(track, hole);
            painter.drawLine(QPointF(kSide, y), QPointF(kBoardSize.width() - kSide, y));
        }
    }
    drawLabelPlates(painter, style, withLuminance(look.frame, kDeepGround), look.frameLine);
    return image;
}

// The layer above the bars: only the rims, divider and scale are painted, and the rest stays
// transparent for the bars to show through. It takes the same style range as drawBarBoard.
QImage drawBarOverlay(int style)
{
    const BarLook& look = kBarLooks[style - 9];
    QImage image = filledImage(kBoardSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.frame);
    const double w = kBoardSize.width();
    painter.drawRect(QRectF(0, 0, kSide, 560));
    painter.drawRect(QRectF(w - kSide, 0, kSide, 560));
    painter.drawRect(QRectF(0, 0, w, 5));
    painter.drawRect(QRectF(0, kDividerTop, w, kDividerBottom - kDividerTop));
    painter.drawRect(QRectF(0, 555, w, 5));
    painter.setPen(QPen(look.frameLine, 1.2));
    // The highlights sit 1.5 pixels inside the rim's inner edge, at x 5.5 on the left, and break
    // at the divider so that each band has its own outline.
    painter.drawLine(QPointF(kSide - 1.5, 5), QPointF(kSide - 1.5, kDividerTop));
    painter.drawLine(QPointF(w - kSide + 1.5, 5), QPointF(w - kSide + 1.5, kDividerTop));
    painter.drawLine(QPointF(kSide - 1.5, kDividerBottom), QPointF(kSide - 1.5, 555));
    painter.drawLine(QPointF(w - kSide + 1.5, kDividerBottom), QPointF(w - kSide + 1.5, 555));
    for (const Track track : {Track::One, Track::Two}) {
        for (int hole = 5; hole <= 120; hole += 5) {
            const double y = barTop(track, hole);
            const double length = hole % 10 == 0 ? 8 : 4;
            painter.drawLine(QPointF(kSide, y), QPointF(kSide + length, y));
            painter.drawLine(QPointF(w - kSide, y), QPointF(w - kSide - length, y));
        }
    }
    // Painting has to finish before the pixels are changed directly. A GIF pixel is either opaque
    // or fully transparent, so soft edges must be settled before encoding.
    painter.end();
    hardenAlpha(image);
    return image;
}

void addScoreBoards(TaskList& tasks)
{
    for (const int style : {7, 8}) {
        // Style is captured by value because the task runs after this loop has moved on.
        tasks.push_back({"thermometer board " + std::to_string(style), [style] {
                             std::vector<Picture> pictures;
                             for (std::size_t back = 0; back < kCardBackColours.size(); ++back) {
                                 // The name ends in the style and the zero-based back index, so
                                 // style 7 with back 3 gives BOARDSPIX73.
                                 pictures.push_back(
                                     {"BOARDSPIX" + std::to_string(style) + std::to_string(back),
                                         PictureKind::Jpeg,
                                         drawThermometerBoard(style, kCardBackColours[back])});
                             }
                             return pictures;
                         }});
    }
    tasks.push_back(
        {"bar boards", [] {
             std::vector<Picture> pictures;
             for (int style = 9; style <= 12; ++style) {
                 const std::string name = "BOARDSPIX" + std::to_string(style);
                 pictures.push_back({name, PictureKind::Jpeg, drawBarBoard(style)});
                 // The overlay needs transparency, which JPEG cannot hold, hence GIF; style 9
                 // yields BOARDSPIX9 and BOARDSPIX9INV.
                 pictures.push_back({name + "INV", PictureKind::Gif, drawBarOverlay(style)});
             }
             return pictures;
         }});
}

} // namespace corvandel::assets

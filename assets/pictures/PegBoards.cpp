// SPDX-License-Identifier: GPL-3.0-or-later
// Peg boards 1..6: a material, a frame, two grooved tracks and a hole under every peg place.

#include "BoardGeometry.h"
#include "BoardPictures.h"
#include "Canvas.h"
#include "Lettering.h"
#include "PictureFamilies.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

// Paints the peg boards and queues them, one task per style. lookOf turns a style and an optional
// colour family into a finished surface and a set of colours, and drawPegBoard paints on that
// surface in layers: frame, label plates, grooves, marks, holes, finish star and length. Hole
// positions come from the board geometry, while holesInUse decides which of them a game length
// shows. The layers are opaque or nearly so, which makes their order matter.
struct PegBoardLook
{
    // lookOf fills this struct by position, and all the members after this one are QColor.
    // Swapping two of them would still compile and quietly swap their colours.
    QImage surface;
    // Besides the border, this gives the hue of the label plates and the outline of the length
    // number.
    QColor frame;
    QColor frameLine;
    // Also used for the small marks between the tracks, and handed to the label plates.
    QColor rim;
    QColor hole;
    QColor trackOne;
    QColor trackTwo;
    QColor mark;
};

const QColor kBrass(214, 182, 98);
const QColor kPegBoardSilver(206, 210, 218);
const QColor kIvory(242, 234, 210);
const QColor kHoleDark(22, 14, 10);

// Only styles 1 and 3 look at family, and null there means the plain material. Style 6 has no case
// of its own: it is the default, which any unknown number gets as well.
PegBoardLook lookOf(int style, const ColourFamily* family, std::uint32_t seed)
{
    switch (style) {
    case 1: {
        // Walnut, or walnut stained with the colour set.
        QColor light(176, 116, 66);
        QColor dark(92, 52, 26);
        // The stain covers a little over half of the wood colour, so the walnut still shows
        // through; frame, brass and tracks stay the same for every family.
        if (family != nullptr) {
            light = mix(light, family->base, 0.55);
            dark = mix(dark, family->dark, 0.6);
        }
        return {woodSurface(kBoardSize, light, dark, seed),
            QColor(58, 34, 18),
            kBrass,
            kBrass,
            kHoleDark,
            QColor(255, 220, 150),
            QColor(230, 240, 255),
            kBrass};
    }
    case 2:
        return {woodSurface(kBoardSize, QColor(240, 208, 160), QColor(196, 146, 94), seed),
            QColor(120, 70, 36),
            QColor(250, 230, 190),
            QColor(150, 96, 52),
            kHoleDark,
            QColor(140, 60, 20),
            QColor(60, 40, 20),
            QColor(120, 70, 36)};
    case 3: {
        // Enamel in the colour set, or ivory.
        const QColor light = family != nullptr ? family->light : kIvory;
        const QColor dark = family != nullptr ? family->base : QColor(206, 192, 156);
        // Both track colours below are derived from this frame colour, so they follow the family
        // too.
        const QColor frame = family != nullptr ? family->dark : QColor(110, 90, 60);
        return {lacquerSurface(kBoardSize, light, dark, seed),
            frame,
            kPegBoardSilver,
            kPegBoardSilver,
            QColor(16, 16, 24),
            scaled(frame, 1.2),
            mix(frame, Qt::white, 0.3),
            frame};
    }
    case 4:
        return {clothSurface(kBoardSize, QColor(34, 112, 62), 0.0, seed),
            QColor(96, 60, 30),
            kBrass,
            kBrass,
            QColor(8, 24, 12),
            QColor(250, 230, 140),
            QColor(200, 240, 210),
            kBrass};
    case 5:
        return {stoneSurface(kBoardSize, QColor(112, 120, 130), QColor(52, 56, 64), seed),
            QColor(30, 32, 38),
            kPegBoardSilver,
            kPegBoardSilver,
            QColor(6, 6, 8),
            QColor(170, 200, 240),
            QColor(240, 200, 170),
            kPegBoardSilver};
    default:
        return {woodSurface(kBoardSize, QColor(150, 58, 40), QColor(84, 24, 16), seed),
            QColor(50, 16, 10),
            kIvory,
            kIvory,
            kHoleDark,
            kIvory,
            QColor(240, 200, 120),
            kIvory};
    }
}

// The holes a game of this length uses: every hole for 121, the even ones and the last for 61.
std::vector<int> holesInUse(int gameLength)
{
    // Kept in ascending order, because the groove is drawn from hole to hole in list order. The
    // even holes 2 to 120 are 60, and the finish makes 61. Any length other than 121 gets this
    // short set.
    std::vector<int> holes;
    for (int hole = 1; hole <= 121; ++hole) {
        if (gameLength == 121 || hole % 2 == 0 || hole == 121) {
            holes.push_back(hole);
        }
    }
    return holes;
}

void drawHole(QPainter& painter, QPointF centre, const PegBoardLook& look, double rimRadius)
{
    // Three discs from the bottom up: a darker rim shifted down and right as a shadow, the rim,
    // then the hole. rimRadius has to exceed the hole's 2.3 for a rim to show; 3.8 leaves a ring
    // 1.5 wide.
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled(look.rim, 0.55));
    painter.drawEllipse(centre + QPointF(0.4, 0.5), rimRadius, rimRadius);
    painter.setBrush(look.rim);
    painter.drawEllipse(centre, rimRadius, rimRadius);
    painter.setBrush(look.hole);
    painter.drawEllipse(centre, 2.3, 2.3);
}

void drawStar(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Starts a quarter turn back, which is straight up since y grows downwards, and then goes
        // on in steps of 36 degrees.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

} // namespace

QImage drawPegBoard(int style, int gameLength, const ColourFamily* family)
{
    // The game length is left out of the seed name, so the long and the short board of one style
    // and family ask for the same grain.
    const std::string seedName = "board" + std::to_string(style)
        + (family != nullptr ? std::string(family->code) : std::string());
    const PegBoardLook look = lookOf(style, family, seedFromName(seedName.c_str()));
    QImage image = look.surface;
    QPainter painter(&image);
    prepare(painter);

    // A pen is centred on its line: 6 wide at an inset of 3, it fills the outermost 6 pixels. The
    // thin line at 7.5 starts just inside that band.
    painter.setPen(QPen(look.frame, 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3, 3, kBoardSize.width() - 6, kBoardSize.height() - 6));
    painter.setPen(QPen(look.frameLine, 1.2));
    painter.drawRect(QRectF(7.5, 7.5, kBoardSize.width() - 15, kBoardSize.height() - 15));

    // Under the grooves and holes, which stay in sight.
    drawLabelPlates(painter, style, withLuminance(look.frame, kDeepGround), look.rim);
    const std::vector<int> holes = holesInUse(gameLength);
    for (const Track track : {Track::One, Track::Two}) {
        QColor groove = track == Track::One ? look.trackOne : look.trackTwo;
        groove.setAlpha(110);
        // One path for the whole track, from the rear start hole through the front one to the
        // finish. Stroked in one go, the half-transparent colour stays even; separate segments
        // would show darker spots where they overlap.
        QPainterPath path(startHoleCentre(track, 2));
        path.lineTo(startHoleCentre(track, 1));
        for (const int hole : holes) {
            path.lineTo(holeCentre(track, hole, style));
        }
        painter.setPen(QPen(groove, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }

    // A small bright mark between the tracks at every fifth point of the straights.
    const int pointsPerMark = gameLength == 121 ? 5 : 10;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.rim);
    for (int hole = pointsPerMark; hole <= 120; hole += pointsPerMark) {
        // Leaves out the curves, holes 36 to 45 and 81 to 85. The long board gets marks at 5 to
        // 35, 50 to 80 and 90 to 120, 21 in all.
        const bool straight = hole <= 35 || (hole >= 46 && hole <= 80) || hole >= 86;
        if (straight) {
            const QPointF between =
                (holeCentre(Track::One, hole, style) + holeCentre(Track::Two, hole, style)) / 2;
            painter.drawEllipse(between, 1.6, 1.6);
        }
    }

    for (const Track track : {Track::One, Track::Two}) {
        drawHole(painter, startHoleCentre(track, 1), look, 3.8);
        drawHole(painter, startHoleCentre(track, 2), look, 3.8);
        for (const int hole : holes) {
            // The finish is shared by both tracks. It is drawn once after this loop, larger and on
            // top of its star.
            if (hole != 121) {
                drawHole(painter, holeCentre(track, hole, style), look, 3.8);
            }
        }
    }
    const QPointF finish = holeCentre(Track::One, 121, style);
    // The star has to come before its hole. Its hollows lie at 9.5 * 0.45, about 4.3, just outside
    // the 4.2 rim, so the whole star shape stays visible around it.
    drawStar(painter, finish, 9.5, look.mark);
    drawHole(painter, finish, look, 4.2);

    const QString length = QString::number(gameLength);
    drawOutlinedText(painter,
        QRectF(60, 532, 52, 16),
        Qt::AlignCenter,
        length,
        letteringFont(Lettering::Serif, 12),
        look.mark,
        scaled(look.frame, 0.7),
        1.0);
    return image;
}

void addPegBoards(TaskList& tasks)
{
    for (int style = 1; style <= 6; ++style) {
        // style is captured by value, because the loop variable is gone by the time the task runs.
        tasks.push_back(
            {"peg board " + std::to_string(style), [style] {
                 std::vector<Picture> pictures;
                 for (const int length : {121, 61}) {
                     const std::string name =
                         "BOARDSPIX" + std::to_string(style) + "-" + std::to_string(length);
                     pictures.push_back(
                         {name, PictureKind::Gif, drawPegBoard(style, length, nullptr)});
                     // These are the two styles for which lookOf uses the family; a new coloured
                     // style needs a change in both places. Such a style yields 16 pictures, a
                     // plain one and seven coloured ones for each length, and the others yield 2.
                     if (style == 1 || style == 3) {
                         for (const ColourFamily& family : kColourSets) {
                             // File names take boardCode, as in "BOARDSPIX3-61-BLUE", whereas the
                             // seed name inside drawPegBoard takes code.
                             pictures.push_back({name + "-" + std::string(family.boardCode),
                                 PictureKind::Gif,
                                 drawPegBoard(style, length, &family)});
                         }
                     }
                 }
                 return pictures;
             }});
    }
}

} // namespace corvandel::assets

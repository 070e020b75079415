// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 decoration suits: 13 colour sets of a club, a diamond, a heart and a spade, at 40 and 60
// pixels, shaded and outlined on a transparent ground.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"

#include <array>

namespace corvandel::assets {
namespace {

// Set n's main colour, n = 1..13.
const std::array<QColor, 13> kSetColours {
    QColor(20, 125, 230),
    QColor(25, 25, 230),
    QColor(170, 20, 230),
    QColor(230, 170, 20),
    QColor(170, 230, 20),
    QColor(230, 18, 125),
    QColor(230, 20, 20),
    QColor(213, 191, 18),
    QColor(125, 18, 230),
    QColor(92, 198, 20),
    QColor(230, 20, 170),
    QColor(20, 197, 206),
    QColor(230, 125, 19),
};

// A suit's place in this list is its offset within a set of four, so the order fixes the numbers
// in the picture names. The heart of the second colour set has set = 1 and s = 2, which gives 1 *
// 4 + 2 + 1 = 7. Reordering the list would put other suits under the same names.
constexpr std::array kSuitOrder {Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};

QImage decoration(Suit suit, const QColor& colour, int side)
{
    QImage image = filledImage({side, side}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    // The margin leaves room for the outline, half of whose width falls outside the path. At side
    // 40 the margin is 3.2 and the pen 1.33 wide, so about 0.67 sticks out and is not cut off.
    const double margin = side * 0.08;
    const QRectF box(margin, margin, side - 2 * margin, side - 2 * margin);
    const QPainterPath path = suitPath(suit, box);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, mix(colour, Qt::white, 0.45));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, scaled(colour, 0.55));
    // The pen grows with the side, 1.33 at 40 pixels and 2 at 60, so both sizes keep the same
    // proportions.
    painter.setPen(QPen(scaled(colour, 0.35), side / 30.0));
    painter.setBrush(shade);
    painter.drawPath(path);
    QColor shine(255, 255, 255, 110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(box.left() + box.width() * 0.36, box.top() + box.height() * 0.3),
        side * 0.09,
        side * 0.06);
    return image;
}

} // namespace

void addSuitPictures(TaskList& tasks)
{
    // Nothing is drawn here: the pictures are made when the task's function is called. It captures
    // nothing and reads just the constants above.
    tasks.push_back({"decoration suits", [] {
                         std::vector<Picture> pictures;
                         for (std::size_t set = 0; set < kSetColours.size(); ++set) {
                             for (std::size_t s = 0; s < kSuitOrder.size(); ++s) {
                                 // Numbers run from 1 to 52 without gaps; the last is 12 * 4 + 3 +
                                 // 1.
                                 const std::string number = std::to_string(set * 4 + s + 1);
                                 pictures.push_back({"DESIGN_ImgsmSuits_" + number,
                                     PictureKind::Png,
                                     decoration(kSuitOrder[s], kSetColours[set], 40)});
                                 pictures.push_back({"DESIGN_Imgsm1_" + number,
                                     PictureKind::Png,
                                     decoration(kSuitOrder[s], kSetColours[set], 60)});
                             }
                         }
                         return pictures;
                     }});
}

} // namespace corvandel::assets

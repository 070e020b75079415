// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window icon, which taskbars and window switchers show beside its title: a card
// with a red heart on green baize, with a peg at its corner, drawn at each size a desktop asks
// for rather than scaled, so the small ones stay sharp.

#include "Canvas.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"

#include <array>
#include <string>

namespace corvandel::assets {
namespace {

constexpr std::array kIconSides {16, 32, 48, 64};

QImage windowIcon(int side)
{
    QImage image = filledImage({side, side}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const double unit = side / 16.0;
    // The baize: a rounded square a little inside the picture, so the edge reads on any panel.
    painter.setPen(QPen(QColor(12, 60, 30), unit * 0.6));
    painter.setBrush(QColor(24, 118, 58));
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0), 3 * unit, 3 * unit);
    // The card, upright, with the heart at its middle.
    const QRectF card(4 * unit, 2 * unit, 8.5 * unit, 12 * unit);
    painter.setPen(QPen(QColor(70, 70, 70), unit * 0.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 1.3 * unit, 1.3 * unit);
    const double heartHeight = 6 * unit;
    const QPainterPath heart = suitPath(Suit::Heart,
        QRectF(card.center().x() - heartHeight / 2,
            card.center().y() - heartHeight / 2,
            heartHeight,
            heartHeight));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 24, 32));
    painter.drawPath(heart.translated(card.center() - heart.boundingRect().center()));
    // A peg at the card's lower right corner, as on the board.
    const QPointF peg(12.3 * unit, 12.6 * unit);
    painter.setPen(QPen(QColor(110, 70, 0), unit * 0.5));
    painter.setBrush(QColor(240, 190, 40));
    painter.drawEllipse(peg, 2.2 * unit, 2.2 * unit);
    return image;
}

} // namespace

void addWindowIcons(TaskList& tasks)
{
    tasks.push_back(
        {"window icons", [] {
             std::vector<Picture> pictures;
             for (const int side : kIconSides) {
                 pictures.push_back(
                     {"WINDOWICON" + std::to_string(side), PictureKind::Png, windowIcon(side)});
             }
             return pictures;
         }});
}

} // namespace corvandel::assets

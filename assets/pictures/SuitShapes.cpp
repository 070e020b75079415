// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuitShapes.h"

#include <QTransform>

namespace corvandel::assets {
namespace {

// Each outline is drawn in a 100 x 100 box and then mapped onto the wanted one.
QPainterPath heart()
{
    QPainterPath p;
    // The path starts at the bottom tip, climbs the left lobe to the dip at (50, 20) and returns
    // down the right one. The right half mirrors the left, each x becoming 100 - x, so a change to
    // one side needs its twin.
    p.moveTo(50, 96);
    p.cubicTo(38, 80, 4, 60, 4, 32);
    p.cubicTo(4, 12, 20, 4, 32, 4);
    p.cubicTo(42, 4, 48, 12, 50, 20);
    p.cubicTo(52, 12, 58, 4, 68, 4);
    p.cubicTo(80, 4, 96, 12, 96, 32);
    p.cubicTo(96, 60, 62, 80, 50, 96);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(50, 2);
    p.quadTo(66, 30, 88, 50);
    p.quadTo(66, 70, 50, 98);
    p.quadTo(34, 70, 12, 50);
    p.quadTo(34, 30, 50, 2);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    p.moveTo(50, 58);
    p.cubicTo(52, 78, 60, 90, 72, 97);
    p.lineTo(28, 97);
    p.cubicTo(40, 90, 48, 78, 50, 58);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(50, 2);
    p.cubicTo(62, 20, 96, 38, 96, 60);
    p.cubicTo(96, 76, 82, 82, 72, 82);
    p.cubicTo(62, 82, 54, 76, 50, 68);
    p.cubicTo(46, 76, 38, 82, 28, 82);
    p.cubicTo(18, 82, 4, 76, 4, 60);
    p.cubicTo(4, 38, 38, 20, 50, 2);
    p.closeSubpath();
    // The stem's tip at y = 58 lies above the body's notch at y = 68, so the two overlap. Uniting
    // them leaves one outline, with no pen line across the join.
    return p.united(stem());
}

QPainterPath club()
{
    QPainterPath p;
    p.addEllipse(QPointF(50, 26), 22, 22);
    p.addEllipse(QPointF(26, 58), 22, 22);
    p.addEllipse(QPointF(74, 58), 22, 22);
    // The lower lobes are 48 apart but their radii add up to 44, so this block fills the gap
    // between them.
    p.addRect(QRectF(40, 30, 20, 34));
    // This must come before simplified(): under the default odd-even rule the overlaps would turn
    // into holes.
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(stem());
}

} // namespace

QPainterPath suitPath(Suit suit, const QRectF& box)
{
    QPainterPath unit;
    switch (suit) {
    case Suit::Club:
        unit = club();
        break;
    case Suit::Diamond:
        unit = diamond();
        break;
    case Suit::Heart:
        unit = heart();
        break;
    case Suit::Spade:
        unit = spade();
        break;
    }
    QTransform map;
    // Qt applies the later call first, so points are scaled and then moved. With a box at 3.2 and
    // 33.6 wide, x = 50 becomes 50 * 0.336 + 3.2 = 20.
    map.translate(box.left(), box.top());
    map.scale(box.width() / 100.0, box.height() / 100.0);
    return map.map(unit);
}

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
// Card backs in the nine back colours, the crib piles made of them (two and four cards), and the
// fanned decks the player cuts from. All drawn by us to sit beside the packs' faces.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"

#include <QPainterPath>

#include <array>

namespace corvandel::assets {
namespace {

constexpr QSize kBackSize {92, 130};

QImage drawCardBack(const ColourFamily& colour)
{
    QImage image = filledImage(kBackSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QRectF card(0.5, 0.5, kBackSize.width() - 1, kBackSize.height() - 1);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 6, 6);

    const QRectF field = card.adjusted(5, 5, -5, -5);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 4, 4);
    QLinearGradient shade(field.topLeft(), field.bottomRight());
    shade.setColorAt(0, scaled(colour.base, 1.12));
    shade.setColorAt(1, scaled(colour.base, 0.8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(fieldPath);

    // A diamond lattice over the field.
    painter.save();
    painter.setClipPath(fieldPath);
    QColor line = colour.light;
    line.setAlpha(150);
    painter.setPen(QPen(line, 0.9));
    for (double d = -140; d < 140; d += 9) {
        painter.drawLine(QPointF(field.left() + d, field.top()),
            QPointF(field.left() + d + 130, field.bottom()));
        painter.drawLine(QPointF(field.right() - d, field.top()),
            QPointF(field.right() - d - 130, field.bottom()));
    }
    painter.restore();

    // A medallion with the four suits.
    const QPointF centre = field.center();
    painter.setPen(QPen(colour.light, 1.6));
    painter.setBrush(scaled(colour.base, 0.7));
    painter.drawEllipse(centre, 26, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.light);
    const std::array<std::pair<Suit, QPointF>, 4> suits {{{Suit::Spade, {0, -17}},
        {Suit::Heart, {13, 0}},
        {Suit::Club, {0, 17}},
        {Suit::Diamond, {-13, 0}}}};
    for (const auto& [suit, offset] : suits) {
        const QPointF at = centre + offset;
        painter.drawPath(suitPath(suit, QRectF(at.x() - 7, at.y() - 7, 14, 14)));
    }
    painter.setPen(QPen(colour.light, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field.adjusted(3, 3, -3, -3), 3, 3);
    return image;
}

// A pile of backs, each shifted right of the one below, as the crib piles show them.
QImage pile(const QImage& back, QSize size, std::initializer_list<double> lefts)
{
    QImage image = filledImage(size, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    for (const double left : lefts) {
        painter.drawImage(QPointF(left, 0), back);
    }
    return image;
}

QImage fannedDeck(const QImage& back)
{
    QImage image = filledImage({92, 129}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QImage small = back.scaled(52, 73, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF pivot(46, 138);
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(-12 + 6 * i);
        painter.drawImage(QPointF(-26, -100), small);
        painter.restore();
    }
    painter.end();
    hardenAlpha(image);
    return image;
}

} // namespace

void addCardBacks(TaskList& tasks)
{
    tasks.push_back(
        {"card backs", [] {
             std::vector<Picture> pictures;
             // Back 0, white, stands in the own-picture slots until the player chooses a
             // picture; it has no fanned deck.
             for (std::size_t i = 0; i < kCardBackColours.size(); ++i) {
                 const ColourFamily& colour = kCardBackColours[i];
                 const QImage back = drawCardBack(colour);
                 const std::string index = std::to_string(i);
                 pictures.push_back({"DESIGN_imgCardBack_" + index, PictureKind::Png, back});
                 pictures.push_back({"DESIGN_ImgCribPix_" + index,
                     PictureKind::Png,
                     pile(back, {130, 130}, {0, 190 / 15.0, 380 / 15.0, 570 / 15.0})});
                 pictures.push_back({"DESIGN_ImgCribPix2_" + index,
                     PictureKind::Png,
                     pile(back, {104, 130}, {0, 180 / 15.0})});
                 if (i > 0) {
                     pictures.push_back({"CUTCARDS" + std::string(colour.code),
                         PictureKind::Gif,
                         fannedDeck(back)});
                 }
             }
             return pictures;
         }});
}

} // namespace corvandel::assets

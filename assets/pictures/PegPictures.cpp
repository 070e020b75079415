// SPDX-License-Identifier: GPL-3.0-or-later
// The eight peg colours as the windows hold them: the peg (also the side's colour mark), and the
// thermometer's column and bulb that slide in the thermometer boards' glass tubes.

#include "BoardGeometry.h"
#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"

#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

// 180 x 180 twips; the peg's head is centred, over the hole.
constexpr int kPegSide = 12;
// 690 x 8025 twips and 690 x 405 twips.
constexpr QSize kColumnSize {46, 535};
constexpr QSize kBulbSize {46, 27};
constexpr double kColumnCentre = 23;
constexpr double kColumnHalfWidth = 5.5;

QImage peg(const QColor& colour)
{
    QImage image = filledImage({kPegSide, kPegSide}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(kPegSide / 2.0, kPegSide / 2.0);
    QRadialGradient shade(centre - QPointF(1.6, 1.8), kPegSide * 0.55);
    shade.setColorAt(0, mix(colour, Qt::white, 0.7));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1, scaled(colour, 0.45));
    painter.setPen(QPen(scaled(colour, 0.3), 0.8));
    painter.setBrush(shade);
    painter.drawEllipse(centre, kPegSide / 2.0 - 0.6, kPegSide / 2.0 - 0.6);
    return image;
}

// The coloured liquid: lit from the left, rounded at the top, running the picture's whole height.
QImage column(const QColor& colour)
{
    QImage image = filledImage(kColumnSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient shade(kColumnCentre - kColumnHalfWidth, 0, kColumnCentre + kColumnHalfWidth, 0);
    shade.setColorAt(0, scaled(colour, 0.7));
    shade.setColorAt(0.3, mix(colour, Qt::white, 0.55));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, scaled(colour, 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(
        QRectF(kColumnCentre - kColumnHalfWidth, 0, 2 * kColumnHalfWidth, kColumnSize.height() + 6),
        kColumnHalfWidth,
        kColumnHalfWidth);
    return image;
}

QImage bulb(const QColor& colour)
{
    QImage image = filledImage(kBulbSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(kColumnCentre, kBulbSize.height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(kColumnCentre - kColumnHalfWidth, 0, 2 * kColumnHalfWidth, centre.y()));
    QRadialGradient shade(centre - QPointF(3, 3), 12);
    shade.setColorAt(0, mix(colour, Qt::white, 0.6));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, scaled(colour, 0.5));
    painter.setPen(QPen(scaled(colour, 0.35), 1));
    painter.setBrush(shade);
    painter.drawEllipse(centre, 11.5, 11.5);
    return image;
}

} // namespace

void addPegPictures(TaskList& tasks)
{
    tasks.push_back(
        {"pegs and thermometers", [] {
             std::vector<Picture> pictures;
             for (std::size_t i = 0; i < kPegColours.size(); ++i) {
                 const std::string index = std::to_string(i + 1);
                 const QColor& colour = kPegColours[i];
                 pictures.push_back({"DESIGN_ImgPegChoix_" + index, PictureKind::Png, peg(colour)});
                 pictures.push_back(
                     {"DESIGN_ImgThermoBar_" + index, PictureKind::Png, column(colour)});
                 pictures.push_back(
                     {"DESIGN_ImgThermoBulb_" + index, PictureKind::Png, bulb(colour)});
             }
             return pictures;
         }});
}

} // namespace corvandel::assets

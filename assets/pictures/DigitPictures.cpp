// SPDX-License-Identifier: GPL-3.0-or-later
// The big count digits 0..9 in the eight digit sets of the server window's banks: outlined numerals
// on a transparent ground, hollow, so the highlights panel shows around and through them and the
// score lines written over them keep the panel's deep ground.

#include "Canvas.h"
#include "Lettering.h"
#include "Palette.h"
#include "PictureFamilies.h"

#include <QPainterPath>

#include <array>
#include <string_view>

namespace corvandel::assets {
namespace {

// Two digits sit 1200 twips apart in a panel 2565 twips wide, one digit centred at 720 twips:
// 75 pixels wide; the height leaves the panel's top line and bottom margin free.
constexpr QSize kDigitSize {75, 100};

struct DigitSet
{
    std::string_view control;
    QColor colour;
};

// Light enough to stand out at 3 to 1 or more on the deep panels they lie on, whole behind the
// show's breakdown.
const std::array<DigitSet, 8> kDigitSets {{
    {"ImgNumBlue", QColor(40, 110, 230)},
    {"ImgNumGreen", QColor(40, 170, 60)},
    {"ImgNumOrng", QColor(240, 130, 30)},
    {"ImgNumPink", QColor(228, 80, 170)},
    {"ImgNumPurple", QColor(165, 110, 245)},
    {"ImgNumRed", QColor(240, 80, 80)},
    {"ImgNumWhite", QColor(236, 236, 240)},
    {"ImgNumGold", QColor(222, 178, 50)},
}};

QImage digit(int value, const QColor& colour)
{
    QImage image = filledImage(kDigitSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QFont font = letteringFont(Lettering::Sans, 104);
    const QString text = QString::number(value);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(
        (kDigitSize.width() - 8) / bounds.width(), (kDigitSize.height() - 8) / bounds.height());
    QTransform place;
    place.translate(kDigitSize.width() / 2.0, kDigitSize.height() / 2.0);
    place.scale(std::min(scale, 1.0), std::min(scale, 1.0));
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath glyph = place.map(path);
    painter.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glyph);
    return image;
}

} // namespace

void addDigitPictures(TaskList& tasks)
{
    tasks.push_back({"count digits", [] {
                         std::vector<Picture> pictures;
                         for (const DigitSet& set : kDigitSets) {
                             for (int value = 0; value <= 9; ++value) {
                                 pictures.push_back({"DESIGN_" + std::string(set.control) + "_"
                                         + std::to_string(value),
                                     PictureKind::Png,
                                     digit(value, set.colour)});
                             }
                         }
                         return pictures;
                     }});
}

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
// The quit panel's seven colour-set backgrounds and its clock face, and the lobby window's own
// background and table frame.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

// 1050 x 1050 twips.
constexpr QSize kQuitSize {70, 70};

QImage quitBackground(const ColourFamily& colour)
{
    QImage image = filledImage(kQuitSize, colour.base);
    QPainter painter(&image);
    prepare(painter);
    QRadialGradient glow(QPointF(35, 30), 48);
    glow.setColorAt(0, colour.light);
    glow.setColorAt(1, colour.dark);
    painter.fillRect(image.rect(), glow);
    painter.setPen(QPen(colour.dark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, 68, 68));
    return image;
}

// A white face with hour marks and no hands: the seconds left are written on it.
QImage clockFace()
{
    QImage image = filledImage({32, 32}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QPointF centre(16, 16);
    painter.setPen(QPen(QColor(60, 60, 70), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 14.5, 14.5);
    painter.setPen(QPen(QColor(60, 60, 70), 1.2));
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * std::numbers::pi / 6;
        const QPointF dir(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + dir * 10.5, centre + dir * 13);
    }
    return image;
}

QImage lobbyBackground()
{
    constexpr QSize kSize {369, 369};
    // Deep enough for the white column heads above the table, its sheen included.
    QImage image =
        lacquerSurface(kSize, QColor(40, 54, 92), QColor(16, 24, 52), seedFromName("lobby"));
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(QPen(QColor(150, 170, 210), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 2, kSize.width() - 4, kSize.height() - 4));
    return image;
}

QImage lobbyTableFrame()
{
    constexpr QSize kSize {352, 332};
    QImage image =
        woodSurface(kSize, QColor(176, 116, 66), QColor(92, 52, 26), seedFromName("lobbytable"));
    QPainter painter(&image);
    prepare(painter);
    // A narrow rim: the lobby's texts reach nearly to the frame's edge. The table is deep, for the
    // skins' light and middling text colours.
    const QRectF inner(5, 5, kSize.width() - 10, kSize.height() - 10);
    painter.setPen(QPen(QColor(214, 182, 98), 2));
    painter.setBrush(withLuminance(QColor(60, 40, 24), kDeepGround));
    painter.drawRect(inner);
    return image;
}

} // namespace

void addQuitAndLobbyPictures(TaskList& tasks)
{
    tasks.push_back(
        {"quit panel and lobby", [] {
             std::vector<Picture> pictures;
             // Blue, Gold, Green, Orange, Pink, Purple, White.
             for (std::size_t i = 0; i < kColourSets.size(); ++i) {
                 pictures.push_back({"DESIGN_ImgBckQuit_" + std::to_string(i + 1),
                     PictureKind::Png,
                     quitBackground(kColourSets[i])});
             }
             pictures.push_back({"DESIGN_ImgCDtime", PictureKind::Png, clockFace()});
             pictures.push_back({"DESIGN_ImgFrameOppoBck", PictureKind::Png, lobbyBackground()});
             pictures.push_back({"DESIGN_ImgOppoBoardBck", PictureKind::Png, lobbyTableFrame()});
             return pictures;
         }});
}

} // namespace corvandel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
// The small repeating skins: velour tiles, the metal tubes (upright and lying) and the window's
// close and minimise boxes, in the colour words and variant numbers their names carry. The velours
// and tubes are deep, since the start window's small print and the updater's texts, mostly light
// or middling colours, lie on them.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace corvandel::assets {
namespace {

constexpr std::array<std::string_view, 30> kVelours {"BCKBLU1",
    "BCKBLU2",
    "BCKBLU3",
    "BCKBLU4",
    "BCKBLU5",
    "BCKGLD2",
    "BCKGLD3",
    "BCKGLD4",
    "BCKGRN1",
    "BCKGRN2",
    "BCKGRN3",
    "BCKGRN4",
    "BCKORNG1",
    "BCKORNG2",
    "BCKPINK1",
    "BCKPINK2",
    "BCKPINK3",
    "BCKPPL1",
    "BCKPPL2",
    "BCKPPL4",
    "BCKRED1",
    "BCKRED2",
    "BCKRED3",
    "BCKSLVR1",
    "BCKSLVR2",
    "BCKSLVR3",
    "BCKSLVR5",
    "BCKWHT1",
    "BCKWHT2",
    "BCKWHT3"};

constexpr std::array<std::string_view, 15> kTubes {"TUBEBLU1",
    "TUBEBLU2",
    "TUBEGLD1",
    "TUBEGLD2",
    "TUBEGRN1",
    "TUBEGRN2",
    "TUBEORNG1",
    "TUBEORNG2",
    "TUBEORNG3",
    "TUBEPINK",
    "TUBEPPL1",
    "TUBEPPL2",
    "TUBESLVR",
    "TUBEWHT1",
    "TUBEWHT2"};

constexpr std::array<std::string_view, 20> kExits {"EXITBLU1",
    "EXITBLU2",
    "EXITBLU3",
    "EXITBLU4",
    "EXITBLU5",
    "EXITCHR",
    "EXITGLD1",
    "EXITGLD2",
    "EXITGRN1",
    "EXITGRN2",
    "EXITORNG1",
    "EXITORNG2",
    "EXITORNG3",
    "EXITPINK1",
    "EXITPINK2",
    "EXITPPL1",
    "EXITPPL2",
    "EXITPPL3",
    "EXITSLVR",
    "EXITWHT"};

// "BCKGRN3" with prefix "BCK" is the third shade of green.
ColourFamily shadeNamed(std::string_view name, std::string_view prefix)
{
    std::string_view word = name.substr(prefix.size());
    int variant = 1;
    const auto digit = word.find_first_of("0123456789");
    if (digit != std::string_view::npos) {
        variant = std::stoi(std::string(word.substr(digit)));
        word = word.substr(0, digit);
    }
    return shadeOf(familyByWord(word), variant);
}

// A deep velvet; the silver and white ones a pewter grey, on which white still reads.
QImage velour(std::string_view name)
{
    const bool grey = name.starts_with("BCKSLVR") || name.starts_with("BCKWHT");
    const QColor colour = withLuminance(shadeNamed(name, "BCK").base, grey ? 0.09 : 0.025);
    return clothSurface({30, 18}, colour, 0.08, seedFromName(std::string(name).c_str()));
}

// An upright tube of dark glass: lit from the left by a narrow streak of the colour, with a joint
// ring every 70 pixels.
QImage uprightTube(const ColourFamily& family)
{
    const ColourFamily colour {family.code,
        family.boardCode,
        withLuminance(family.base, 0.008),
        withLuminance(family.dark, 0.001),
        family.base};
    return shadePixels({18, 420}, [&](int x, int y) {
        const double across = (x + 0.5) / 18.0;
        const double body = std::pow(std::sin(std::numbers::pi * across), 0.8);
        const double highlight = std::exp(-std::pow((across - 0.3) / 0.06, 2));
        const int along = y % 70;
        const double ring = along < 2 ? 0.86 : (along < 4 ? 1.08 : 1.0);
        QColor c = mix(colour.dark, colour.base, body);
        c = mix(c, colour.light, 0.7 * highlight);
        return scaled(c, ring);
    });
}

QImage exitBox(const ColourFamily& colour)
{
    QImage image = filledImage({11, 11}, colour.dark);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient shade(0, 0, 0, 11);
    shade.setColorAt(0, colour.light);
    shade.setColorAt(1, colour.base);
    painter.setPen(QPen(colour.dark, 1));
    painter.setBrush(shade);
    painter.drawRect(QRectF(0.5, 0.5, 10, 10));
    painter.setPen(QPen(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3, 3), QPointF(8, 8));
    painter.drawLine(QPointF(8, 3), QPointF(3, 8));
    return image;
}

QImage minimiseBox(const ColourFamily& colour)
{
    QImage image = filledImage({14, 6}, colour.dark);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient shade(0, 0, 0, 6);
    shade.setColorAt(0, colour.light);
    shade.setColorAt(1, colour.base);
    painter.fillRect(QRectF(1, 1, 12, 4), shade);
    painter.fillRect(QRectF(3, 2.5, 8, 1.5), Qt::white);
    return image;
}

} // namespace

void addVelourAndTubes(TaskList& tasks)
{
    tasks.push_back(
        {"velours", [] {
             std::vector<Picture> pictures;
             for (const std::string_view name : kVelours) {
                 pictures.push_back({std::string(name), PictureKind::Jpeg, velour(name)});
             }
             return pictures;
         }});
    tasks.push_back({"tubes", [] {
                         std::vector<Picture> pictures;
                         for (const std::string_view name : kTubes) {
                             const QImage upright = uprightTube(shadeNamed(name, "TUBE"));
                             pictures.push_back({std::string(name), PictureKind::Jpeg, upright});
                             pictures.push_back({std::string(name) + "H",
                                 PictureKind::Jpeg,
                                 upright.transformed(QTransform().rotate(-90))});
                         }
                         return pictures;
                     }});
    tasks.push_back(
        {"window boxes", [] {
             std::vector<Picture> pictures;
             for (const std::string_view name : kExits) {
                 const ColourFamily colour = shadeNamed(name, "EXIT");
                 pictures.push_back({std::string(name), PictureKind::Jpeg, exitBox(colour)});
                 pictures.push_back(
                     {"MIN" + std::string(name), PictureKind::Jpeg, minimiseBox(colour)});
             }
             // The hover pictures the windows keep: a red close box, a lit minimise box.
             const ColourFamily hover = kCardBackColours[6];
             pictures.push_back({"DESIGN_ImgXoutB", PictureKind::Png, exitBox(hover)});
             pictures.push_back({"DESIGN_ImgXminB", PictureKind::Png, minimiseBox(hover)});
             return pictures;
         }});
}

} // namespace corvandel::assets

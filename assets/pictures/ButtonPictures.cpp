// SPDX-License-Identifier: GPL-3.0-or-later
// Button pictures: the twenty skin buttons the menus and panels lie on (coloured to carry the
// skin's text colour), the still and glowing frames of the picture buttons per colour family, and
// the about box's link buttons.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"

#include <array>
#include <string_view>

namespace corvandel::assets {
namespace {

struct SkinButton
{
    std::string_view control;
    QColor body; // the skin's accent colour for this button
    QColor light; // its panel colour
};

// Body and light follow the skin's accent and panel colours, so the skin's text colour, chosen
// against them, reads on the button.
const std::array<SkinButton, 20> kSkinButtons {{
    {"ImgBlubig1", QColor(62, 126, 252), QColor(130, 203, 255)},
    {"ImgBlubig2", QColor(75, 164, 204), QColor(98, 217, 255)},
    {"ImgBlubig3", QColor(72, 141, 183), QColor(108, 193, 250)},
    {"ImgBlubig4", QColor(225, 227, 244), QColor(200, 215, 236)},
    {"ImgBlubig5", QColor(69, 130, 210), QColor(128, 191, 255)},
    {"ImgGldbig1", QColor(147, 127, 56), QColor(178, 150, 67)},
    {"ImgGldbig2", QColor(181, 155, 58), QColor(214, 192, 73)},
    {"ImgGrnbig1", QColor(79, 135, 72), QColor(113, 196, 106)},
    {"ImgGrnbig2", QColor(101, 175, 90), QColor(162, 242, 143)},
    {"ImgOrngbig1", QColor(211, 131, 58), QColor(253, 198, 142)},
    {"ImgOrngbig2", QColor(183, 88, 60), QColor(254, 157, 122)},
    {"ImgOrngbig3", QColor(158, 70, 50), QColor(187, 89, 60)},
    {"ImgPnkbig1", QColor(173, 82, 113), QColor(254, 154, 182)},
    {"ImgPnkbig2", QColor(254, 218, 227), QColor(255, 175, 217)},
    {"ImgPplbig1", QColor(255, 192, 255), QColor(219, 142, 230)},
    {"ImgPplbig2", QColor(127, 84, 140), QColor(151, 98, 154)},
    {"ImgPplbig3", QColor(119, 79, 238), QColor(115, 86, 231)},
    {"ImgChrbig", QColor(139, 139, 139), QColor(184, 184, 184)},
    {"ImgSlvrbig", QColor(156, 156, 156), QColor(240, 240, 240)},
    {"ImgWhtbig", QColor(179, 176, 185), QColor(224, 224, 224)},
}};

// A glossy pill: the body colour with a light upper half and a dark rim; glow 0..4 adds a halo.
QImage pill(QSize size, const QColor& body, const QColor& light, int glow)
{
    QImage image = filledImage(size, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QRectF outer(0.5, 0.5, size.width() - 1, size.height() - 1);
    const double radius = size.height() / 2.0 - 1;
    if (glow > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mix(light, Qt::white, 0.2 * glow));
        painter.drawRoundedRect(outer, radius, radius);
    }
    const QRectF button =
        outer.adjusted(glow > 0 ? 2 : 0, glow > 0 ? 2 : 0, glow > 0 ? -2 : 0, glow > 0 ? -2 : 0);
    QLinearGradient shade(0, button.top(), 0, button.bottom());
    shade.setColorAt(0, mix(body, Qt::white, 0.1 * glow));
    shade.setColorAt(1, scaled(mix(body, Qt::white, 0.1 * glow), 0.8));
    painter.setPen(QPen(scaled(body, 0.55), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(button, radius - 1, radius - 1);
    QColor shine = mix(light, Qt::white, 0.5);
    shine.setAlpha(150 + 20 * glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    const QRectF upper(
        button.left() + 3, button.top() + 1.5, button.width() - 6, button.height() * 0.42);
    painter.drawRoundedRect(upper, upper.height() / 2, upper.height() / 2);
    return image;
}

struct GlowFamily
{
    int still; // the element of the still picture
    int firstFrame; // the first of its four glow frames
    QColor body;
    QColor light;
};

// The picture buttons' store: the still element and the four glow frames of each family.
const std::array<GlowFamily, 8> kGlowFamilies {{
    {2, 6, QColor(52, 112, 226), QColor(150, 200, 255)},
    {34, 35, QColor(24, 150, 196), QColor(150, 232, 255)},
    {39, 40, QColor(196, 160, 56), QColor(255, 236, 150)},
    {44, 45, QColor(60, 150, 66), QColor(180, 246, 170)},
    {49, 50, QColor(226, 122, 40), QColor(255, 210, 150)},
    {54, 55, QColor(214, 84, 150), QColor(255, 196, 226)},
    {59, 60, QColor(124, 76, 200), QColor(220, 196, 255)},
    {64, 65, QColor(178, 180, 188), QColor(250, 250, 252)},
}};

constexpr QSize kGlowButtonSize {33, 22};

} // namespace

void addButtonPictures(TaskList& tasks)
{
    tasks.push_back({"skin buttons", [] {
                         std::vector<Picture> pictures;
                         for (const SkinButton& button : kSkinButtons) {
                             pictures.push_back({"DESIGN_" + std::string(button.control),
                                 PictureKind::Png,
                                 pill({96, 24}, button.body, button.light, 0)});
                         }
                         for (const GlowFamily& family : kGlowFamilies) {
                             pictures.push_back({"DESIGN_ImgBtnz_" + std::to_string(family.still),
                                 PictureKind::Png,
                                 pill(kGlowButtonSize, family.body, family.light, 0)});
                             for (int frame = 0; frame < 4; ++frame) {
                                 pictures.push_back({"DESIGN_ImgBtnz_"
                                         + std::to_string(family.firstFrame + frame),
                                     PictureKind::Png,
                                     pill(kGlowButtonSize, family.body, family.light, frame + 1)});
                             }
                         }
                         pictures.push_back({"DESIGN_ImgUpdater",
                             PictureKind::Png,
                             pill({117, 21}, QColor(232, 234, 240), QColor(255, 255, 255), 0)});
                         return pictures;
                     }});
}

} // namespace corvandel::assets

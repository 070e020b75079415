// SPDX-License-Identifier: GPL-3.0-or-later
// Button pictures: the twenty skin buttons the menus and panels lie on, each as deep or as pale
// as its skin's text colour needs to read on it, the still and glowing frames of the picture
// buttons per colour family, and the about box's link buttons, deep like the card they lie on.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvandel::assets {
namespace {

struct SkinButton
{
    std::string_view control;
    QColor accent; // the skin's accent colour for this button: its hue
    QColor text; // the skin's text colour, which the menus and panels write on it
};

const std::array<SkinButton, 20> kSkinButtons {{
    {"ImgBlubig1", QColor(62, 126, 252), QColor(192, 255, 255)},
    {"ImgBlubig2", QColor(75, 164, 204), QColor(255, 255, 255)},
    {"ImgBlubig3", QColor(72, 141, 183), QColor(192, 255, 255)},
    {"ImgBlubig4", QColor(125, 179, 249), QColor(22, 64, 114)},
    {"ImgBlubig5", QColor(69, 130, 210), QColor(192, 255, 255)},
    {"ImgGldbig1", QColor(147, 127, 56), QColor(255, 255, 128)},
    {"ImgGldbig2", QColor(181, 155, 58), QColor(255, 255, 192)},
    {"ImgGrnbig1", QColor(79, 135, 72), QColor(192, 255, 192)},
    {"ImgGrnbig2", QColor(101, 175, 90), QColor(0, 128, 0)},
    {"ImgOrngbig1", QColor(211, 131, 58), QColor(255, 255, 192)},
    {"ImgOrngbig2", QColor(183, 88, 60), QColor(255, 255, 128)},
    {"ImgOrngbig3", QColor(158, 70, 50), QColor(255, 255, 128)},
    {"ImgPnkbig1", QColor(173, 82, 113), QColor(254, 218, 227)},
    {"ImgPnkbig2", QColor(212, 98, 150), QColor(173, 82, 113)},
    {"ImgPplbig1", QColor(219, 142, 230), QColor(114, 28, 125)},
    {"ImgPplbig2", QColor(127, 84, 140), QColor(244, 221, 247)},
    {"ImgPplbig3", QColor(119, 79, 238), QColor(255, 255, 255)},
    {"ImgChrbig", QColor(139, 139, 139), QColor(249, 249, 249)},
    {"ImgSlvrbig", QColor(156, 156, 156), QColor(0, 0, 0)},
    {"ImgWhtbig", QColor(179, 176, 185), QColor(64, 64, 64)},
}};

// The ratio the buttons' small captions keep to their face: well over what they need, since
// small antialiased type shows paler than its colour.
constexpr double kButtonContrast = 8.5;

// A face of the hue at the luminance; a deep one with a fuller saturation, which keeps its colour
// where darkening alone would turn it grey.
QColor faceOf(const QColor& hue, double luminance)
{
    QColor fuller = hue.toHsv();
    if (luminance < relativeLuminance(hue) && fuller.hsvSaturation() > 40) {
        fuller.setHsv(fuller.hsvHue(),
            fuller.hsvSaturation() + (255 - fuller.hsvSaturation()) / 2,
            fuller.value());
    }
    return withLuminance(fuller.toRgb(), luminance);
}

// The face in the button's hue on which `text` reads: as light as a light text allows, as deep as
// a dark one allows, so the button keeps as much of its colour as it can.
QColor faceFor(const QColor& hue, const QColor& text)
{
    const double textLuminance = relativeLuminance(text);
    if (textLuminance >= 0.3) {
        return faceOf(hue, (textLuminance + 0.05) / kButtonContrast - 0.05);
    }
    return withLuminance(hue, std::min(0.95, kButtonContrast * (textLuminance + 0.05) - 0.05));
}

// A glossy pill: the body colour with a light band along its top and a dark rim; glow 0..4 adds a
// halo. `gloss` is the band's share of the button's height: thin, above the captions' capitals.
QImage pill(QSize size, const QColor& body, const QColor& light, int glow, double gloss = 0.1)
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
    // Round by a gentle gradient about the face itself, which the caption reads on.
    const QColor face = mix(body, Qt::white, 0.06 * glow);
    shade.setColorAt(0, mix(face, Qt::white, 0.08));
    shade.setColorAt(1, scaled(face, 0.92));
    painter.setPen(QPen(scaled(body, 0.55), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(button, radius - 1, radius - 1);
    // A thin gloss along the top edge, clear of the caption.
    QColor shine = mix(light, Qt::white, 0.5);
    shine.setAlpha(110 + 20 * glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    const QRectF upper(
        button.left() + 3, button.top() + 1.5, button.width() - 6, button.height() * gloss);
    painter.drawRoundedRect(upper, upper.height() / 2, upper.height() / 2);
    return image;
}

struct GlowFamily
{
    int still; // the element of the still picture
    int firstFrame; // the first of its four glow frames
    QColor hue;
    QColor light;
    // The face's luminance: deep where the family's captions (BEGIN, PLAY, Once More, Find
    // Opponent, Verify) are mostly light, pale for White's mostly dark ones.
    double face;
};

// The picture buttons' store: the still element and the four glow frames of each family.
const std::array<GlowFamily, 8> kGlowFamilies {{
    {2, 6, QColor(52, 112, 226), QColor(150, 200, 255), 0.07},
    {34, 35, QColor(24, 150, 196), QColor(150, 232, 255), 0.07},
    {39, 40, QColor(196, 160, 56), QColor(255, 236, 150), 0.07},
    {44, 45, QColor(60, 150, 66), QColor(180, 246, 170), 0.07},
    {49, 50, QColor(226, 122, 40), QColor(255, 210, 150), 0.07},
    {54, 55, QColor(214, 84, 150), QColor(255, 196, 226), 0.02},
    {59, 60, QColor(124, 76, 200), QColor(220, 196, 255), 0.08},
    {64, 65, QColor(178, 180, 188), QColor(250, 250, 252), 0.6},
}};

constexpr QSize kGlowButtonSize {33, 22};

} // namespace

void addButtonPictures(TaskList& tasks)
{
    tasks.push_back(
        {"skin buttons", [] {
             std::vector<Picture> pictures;
             for (const SkinButton& button : kSkinButtons) {
                 pictures.push_back({"DESIGN_" + std::string(button.control),
                     PictureKind::Png,
                     pill({96, 24}, faceFor(button.accent, button.text), button.accent, 0)});
             }
             for (const GlowFamily& family : kGlowFamilies) {
                 const QColor face = faceOf(family.hue, family.face);
                 pictures.push_back({"DESIGN_ImgBtnz_" + std::to_string(family.still),
                     PictureKind::Png,
                     pill(kGlowButtonSize, face, family.light, 0)});
                 for (int frame = 0; frame < 4; ++frame) {
                     pictures.push_back(
                         {"DESIGN_ImgBtnz_" + std::to_string(family.firstFrame + frame),
                             PictureKind::Png,
                             pill(kGlowButtonSize, face, family.light, frame + 1)});
                 }
             }
             pictures.push_back({"DESIGN_ImgUpdater",
                 PictureKind::Png,
                 pill({117, 21}, QColor(26, 28, 34), QColor(190, 196, 210), 0)});
             return pictures;
         }});
}

} // namespace corvandel::assets

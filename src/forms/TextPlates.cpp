// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextPlates.h"

#include "forms/Image.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace corvandel::forms {
namespace {

// The plate's darkness: what shows through it of the brightest streak stays deep enough for
// light text.
constexpr int kPlateAlpha = 225;
// Around a text's rectangle, in the window's pixels.
constexpr int kMarginPx = 2;
constexpr double kCornerPx = 4.0;

} // namespace

PicturePtr withPlatesUnder(const Image& ground, std::span<const Control* const> texts)
{
    const PicturePtr& picture = ground.picture();
    const QRect shown = ground.rectInWindow();
    if (!picture || picture->image().isNull() || shown.isEmpty()) {
        return picture;
    }
    QImage image = picture->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A stretched picture fills the control; another one sits at its natural size.
    const double scaleX = ground.stretch() ? double(image.width()) / shown.width() : 1.0;
    const double scaleY = ground.stretch() ? double(image.height()) / shown.height() : 1.0;
    QPainterPath plates;
    plates.setFillRule(Qt::WindingFill);
    for (const Control* text : texts) {
        const QRect place = text->rectInWindow()
                                .adjusted(-kMarginPx, -kMarginPx, kMarginPx, kMarginPx)
                                .translated(-shown.topLeft());
        plates.addRoundedRect(QRectF(place.left() * scaleX,
                                  place.top() * scaleY,
                                  place.width() * scaleX,
                                  place.height() * scaleY),
            kCornerPx * scaleX,
            kCornerPx * scaleY);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(plates.simplified(), QColor(0, 0, 0, kPlateAlpha));
    painter.end();
    return Picture::fromImage(std::move(image));
}

} // namespace corvandel::forms

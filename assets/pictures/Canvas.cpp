// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

namespace corvandel::assets {

// Makes and reworks the images that the picture code paints on. Blank and computed images leave
// here premultiplied, a format QPainter handles well, while per-pixel work is done in straight
// ARGB32, where a pixel's colour does not depend on its alpha. hardenAlpha leaves its image in
// that straight form.
QImage filledImage(QSize size, const QColor& fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage shadePixels(QSize size, const std::function<QColor(int x, int y)>& colourAt)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = colourAt(x, y).rgba();
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// End any painter on the image before calling this, because the image is reassigned here.
void hardenAlpha(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // With straight alpha, 0x80336699 becomes 0xff336699 and keeps its colour, while
            // 0x7f336699 becomes 0.
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xff000000u) : 0u;
        }
    }
}

void paintWrapped(QPainter& painter, QSizeF period, const std::function<void(QPainter&)>& motif)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Restoring undoes the shift and any pen or brush the motif set, so all nine passes
            // start alike. The motif must draw the same shapes each time, or the edges will not
            // meet.
            painter.save();
            painter.translate(dx * period.width(), dy * period.height());
            motif(painter);
            painter.restore();
        }
    }
}

QImage scaledTo(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace corvandel::assets

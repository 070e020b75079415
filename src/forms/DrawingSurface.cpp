// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DrawingSurface.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

namespace {

// Keeps a drawing in an image that is allocated as late as possible. The surface is blank (no
// pixels), shared (m_image holds a picture's pixels) or has an image of its own, as m_blank and
// m_shared tell. Drawing goes through drawable(), which leaves the first two states by making an
// image that can be painted on; a whole picture over a blank surface bypasses it. The drawing
// calls clear m_blank after drawable() has tested it, then run m_drawn.
QRect pixelRect(Rect rect)
{
    return QRect(rect.left.pixels().value,
        rect.top.pixels().value,
        rect.width.pixels().value,
        rect.height.pixels().value);
}

} // namespace

DrawingSurface::DrawingSurface(std::function<void()> drawn)
    : m_drawn(std::move(drawn))
{ }

void DrawingSurface::resize(Pixels width, Pixels height)
{
    const int w = std::max(0, width.value);
    const int h = std::max(0, height.value);
    if (w == m_width && h == m_height) {
        return;
    }
    m_width = w;
    m_height = h;
    // A blank surface needs the new size alone; drawable() allocates from it later.
    if (m_blank) {
        return;
    }
    QImage resized(w, h, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    QPainter painter(&resized);
    // Going from 100x50 to 80x60 keeps the left 80 columns and adds 10 transparent rows.
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = std::move(resized);
    m_shared = false;
}

void DrawingSurface::clear()
{
    m_image = QImage();
    m_shared = false;
    m_blank = true;
    m_drawn();
}

void DrawingSurface::drawPicture(const Picture& picture, Point at)
{
    if (m_width == 0 || m_height == 0) {
        return;
    }
    const bool whole = at.x.pixels().value == 0 && at.y.pixels().value == 0
        && picture.image().width() == m_width && picture.image().height() == m_height;
    // Sharing needs a blank surface: over earlier drawing, the picture's transparent parts must
    // let that drawing show through.
    if (m_blank && whole) {
        m_image = picture.image();
        m_shared = true;
    } else {
        QPainter painter(&drawable());
        painter.drawImage(at.x.pixels().value, at.y.pixels().value, picture.image());
    }
    m_blank = false;
    m_drawn();
}

void DrawingSurface::drawPicture(const Picture& picture, Rect into)
{
    if (m_width == 0 || m_height == 0) {
        return;
    }
    QPainter painter(&drawable());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pixelRect(into), picture.image());
    m_blank = false;
    m_drawn();
}

void DrawingSurface::copyRect(const QImage& source,
    Pixels sourceLeft,
    Pixels sourceTop,
    Pixels width,
    Pixels height,
    Pixels destLeft,
    Pixels destTop)
{
    if (m_width == 0 || m_height == 0 || width.value <= 0 || height.value <= 0) {
        return;
    }
    QPainter painter(&drawable());
    // Replaces the alpha as well; the default mode would leave old pixels visible under
    // transparent source pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(destLeft.value, destTop.value),
        source,
        QRect(sourceLeft.value, sourceTop.value, width.value, height.value));
    m_blank = false;
    m_drawn();
}

QImage& DrawingSurface::drawable()
{
    if (m_blank) {
        m_image = QImage(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    } else if (m_shared) {
        // The picture itself stays unchanged: if the format already matches, the data is still
        // shared here, and QImage detaches it when painting starts.
        m_image = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_shared = false;
    }
    return m_image;
}

} // namespace corvandel::forms

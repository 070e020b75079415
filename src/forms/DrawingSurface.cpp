// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DrawingSurface.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

namespace {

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
    if (w == m_image.width() && h == m_image.height()) {
        return;
    }
    QImage resized(w, h, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (!m_blank && !m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

void DrawingSurface::clear()
{
    m_image.fill(Qt::transparent);
    m_blank = true;
    m_drawn();
}

void DrawingSurface::drawPicture(const Picture& picture, Point at)
{
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(&m_image);
    painter.drawImage(at.x.pixels().value, at.y.pixels().value, picture.image());
    m_blank = false;
    m_drawn();
}

void DrawingSurface::drawPicture(const Picture& picture, Rect into)
{
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(&m_image);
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
    if (m_image.isNull() || width.value <= 0 || height.value <= 0) {
        return;
    }
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(destLeft.value, destTop.value),
        source,
        QRect(sourceLeft.value, sourceTop.value, width.value, height.value));
    m_blank = false;
    m_drawn();
}

} // namespace corvandel::forms

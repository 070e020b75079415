// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WindowPainter.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

namespace corvandel::forms {

namespace {

// The children of a container whose inside starts at a point of the window (twips, exact).
void paintChildren(QPainter& painter, const Container& container, Point inside, const QRect& clip)
{
    for (const Control* child : container.childrenBackToFront()) {
        if (!child->visible()) {
            continue;
        }
        const int overhang = child->paintOverhang();
        const Length left = inside.x + child->left();
        const Length top = inside.y + child->top();
        const int x = left.pixels().value;
        const int y = top.pixels().value;
        const QRect area(x,
            y,
            (left + child->width()).pixels().value - x,
            (top + child->height()).pixels().value - y);
        if (!area.adjusted(-overhang, -overhang, overhang, overhang).intersects(clip)) {
            continue;
        }
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        child->paint(painter, area);
        painter.restore();
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            const Point origin = inner->clientOrigin();
            const QRect innerClip = area.adjusted(origin.x.pixels().value,
                                            origin.y.pixels().value,
                                            -origin.x.pixels().value,
                                            -origin.y.pixels().value)
                                        .intersected(clip);
            paintChildren(painter, *inner, Point {left + origin.x, top + origin.y}, innerClip);
        }
    }
}

// The part of an image lying at the window's top-left corner that falls inside an area.
void drawImagePart(QPainter& painter, const QImage& image, const QRect& area)
{
    const QRect part = area.intersected(image.rect());
    if (!part.isEmpty()) {
        painter.drawImage(part.topLeft(), image, part);
    }
}

} // namespace

QImage paintWindow(const Window& window)
{
    const int width = window.width().pixels().value;
    const int height = window.height().pixels().value;
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintWindowArea(painter, window, image.rect());
    painter.end();
    return image;
}

void paintWindowArea(QPainter& painter, const Window& window, const QRect& area)
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, toQColor(window.backColor()));
    if (window.picture()) {
        drawImagePart(painter, window.picture()->image(), area);
    }
    if (!window.surface().isBlank()) {
        drawImagePart(painter, window.surface().image(), area);
    }
    paintChildren(painter, window, Point {}, area);
    painter.restore();
}

PicturePtr windowImage(const Window& window)
{
    return Picture::fromImage(paintWindow(window));
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WindowPainter.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

namespace corvandel::forms {

namespace {

// Past the rectangle of a control, as far as the thickest pen reaches.
constexpr int kOverhang = 8;

// The children of a container whose inside starts at a point of the window (twips, exact).
void paintChildren(QPainter& painter,
    const Container& container,
    Point inside,
    const QRect& clip,
    const Control* leftOut)
{
    for (const Control* child : container.childrenBackToFront()) {
        if (!child->visible() || child == leftOut) {
            continue;
        }
        const Length left = inside.x + child->left();
        const Length top = inside.y + child->top();
        const int x = left.pixels().value;
        const int y = top.pixels().value;
        const QRect area(x,
            y,
            (left + child->width()).pixels().value - x,
            (top + child->height()).pixels().value - y);
        // What lies outside the area being painted, its children with it, is left as it is.
        if (!area.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).intersects(clip)) {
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
            paintChildren(
                painter, *inner, Point {left + origin.x, top + origin.y}, innerClip, leftOut);
        }
    }
}

} // namespace

QImage paintWindow(const Window& window)
{
    const int width = window.width().pixels().value;
    const int height = window.height().pixels().value;
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintWindowArea(window, painter, image.rect());
    painter.end();
    return image;
}

void paintWindowArea(
    const Window& window, QPainter& painter, const QRect& clip, const Control* leftOut)
{
    painter.save();
    painter.setClipRect(clip);
    painter.fillRect(clip, toQColor(window.backColor()));
    if (window.picture()) {
        painter.drawImage(0, 0, window.picture()->image());
    }
    if (!window.surface().isBlank()) {
        painter.drawImage(0, 0, window.surface().image());
    }
    paintChildren(painter, window, Point {}, clip, leftOut);
    painter.restore();
}

PicturePtr windowImage(const Window& window)
{
    return Picture::fromImage(paintWindow(window));
}

} // namespace corvandel::forms

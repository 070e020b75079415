// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WindowPainter.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

#include <optional>

namespace corvandel::forms {

namespace {

// Calls visit(control, area, clip) for each shown control that painting `clip` reaches, in the
// order they are painted, back to front, and goes on into the containers among them; `area` is
// the control's rectangle and `clip` what its container lets it paint, both in window pixels. The
// control `leftOut` is passed over, with what it contains.
template <typename Visit>
void forEachReached(const Container& container,
    Point inside,
    const QRect& clip,
    const Control* leftOut,
    Visit& visit)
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
        const int overhang = child->paintOverhang();
        if (!area.adjusted(-overhang, -overhang, overhang, overhang).intersects(clip)) {
            continue;
        }
        visit(*child, area, clip);
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            const Point origin = inner->clientOrigin();
            const QRect innerClip = area.adjusted(origin.x.pixels().value,
                                            origin.y.pixels().value,
                                            -origin.x.pixels().value,
                                            -origin.y.pixels().value)
                                        .intersected(clip);
            forEachReached(
                *inner, Point {left + origin.x, top + origin.y}, innerClip, leftOut, visit);
        }
    }
}

// The place in painting order of the topmost control that covers the whole clip with opaque
// colour: nothing painted before it would show. None when the window's back shows somewhere.
std::optional<int> topmostCover(const Window& window, const QRect& clip, const Control* leftOut)
{
    std::optional<int> cover;
    int order = 0;
    auto visit = [&](const Control& control, const QRect& area, const QRect& allowed) {
        if (allowed == clip && area.contains(clip) && control.coversItsArea()) {
            cover = order;
        }
        ++order;
    };
    forEachReached(window, Point {}, clip, leftOut, visit);
    return cover;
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
    // A pulsing label over a table of pictures repaints its own few pixels, not the table's.
    const std::optional<int> cover = topmostCover(window, clip, leftOut);
    painter.save();
    painter.setClipRect(clip);
    if (!cover) {
        painter.fillRect(clip, toQColor(window.backColor()));
        if (window.picture()) {
            painter.drawImage(0, 0, window.picture()->image());
        }
        if (!window.surface().isBlank()) {
            painter.drawImage(0, 0, window.surface().image());
        }
    }
    int order = 0;
    auto paint = [&](const Control& control, const QRect& area, const QRect& allowed) {
        if (order++ < cover.value_or(0)) {
            return;
        }
        painter.save();
        painter.setClipRect(allowed, Qt::IntersectClip);
        control.paint(painter, area);
        painter.restore();
    };
    forEachReached(window, Point {}, clip, leftOut, paint);
    painter.restore();
}

PicturePtr windowImage(const Window& window)
{
    return Picture::fromImage(paintWindow(window));
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/WindowPainter.h"

#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

#include <optional>
#include <span>
#include <vector>

namespace corvandel::forms {

namespace {

// A control that painting an area reaches: its rectangle, and what its container lets it paint,
// both in window pixels.
struct Reached
{
    const Control* control;
    QRect area;
    QRect allowed;
};

// Every shown control that painting `clip` reaches, in the order they are painted, back to front,
// the controls inside containers after their container. The control `leftOut` is passed over,
// with what it contains.
void collectReached(const Container& container,
    Point inside,
    const QRect& clip,
    const Control* leftOut,
    std::vector<Reached>& reached)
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
        reached.push_back({child, area, clip});
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            const Point origin = inner->clientOrigin();
            const QRect innerClip = area.adjusted(origin.x.pixels().value,
                                            origin.y.pixels().value,
                                            -origin.x.pixels().value,
                                            -origin.y.pixels().value)
                                        .intersected(clip);
            collectReached(
                *inner, Point {left + origin.x, top + origin.y}, innerClip, leftOut, reached);
        }
    }
}

// The topmost of them that covers the whole clip with opaque colour: nothing painted before it
// would show. None when the window's back shows somewhere.
std::optional<std::size_t> topmostCover(std::span<const Reached> reached, const QRect& clip)
{
    for (std::size_t at = reached.size(); at-- > 0;) {
        const Reached& candidate = reached[at];
        if (candidate.allowed == clip && candidate.area.contains(clip)
            && candidate.control->coversItsArea()) {
            return at;
        }
    }
    return std::nullopt;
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
    std::vector<Reached> reached;
    collectReached(window, Point {}, clip, leftOut, reached);
    // A pulsing label over a table of pictures repaints its own few pixels, not the table's.
    const std::optional<std::size_t> cover = topmostCover(reached, clip);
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
    for (std::size_t at = cover.value_or(0); at < reached.size(); ++at) {
        painter.save();
        painter.setClipRect(reached[at].allowed, Qt::IntersectClip);
        reached[at].control->paint(painter, reached[at].area);
        painter.restore();
    }
    painter.restore();
}

PicturePtr windowImage(const Window& window)
{
    return Picture::fromImage(paintWindow(window));
}

} // namespace corvandel::forms

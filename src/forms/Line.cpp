// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Line.h"

#include "forms/PaintSupport.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

// Keeps the two ends as given, derives the control's rectangle from them, and places the ends
// again from that rectangle's corner when painting. The ends must be kept beside the rectangle,
// since the box alone cannot tell which of its two diagonals is meant.
Line::Line(Container& container, std::string_view name)
    : Control(container, name)
{ }

void Line::setEnds(Length x1, Length y1, Length x2, Length y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // Ends (30, 10) and (10, 40) give a box at (10, 10), 20 wide and 30 high; a level line gives a
    // height of zero.
    move(std::min(x1, x2),
        std::min(y1, y2),
        std::max(x1, x2) - std::min(x1, x2),
        std::max(y1, y2) - std::min(y1, y2));
    // Needed even when the box stays the same, as when the line flips to the other diagonal.
    changed();
}

void Line::setBorderColor(Colour colour)
{
    if (colour != m_borderColor) {
        m_borderColor = colour;
        changed();
    }
}

void Line::setBorderWidth(int pixels)
{
    // Zero and negative widths become 1, which also keeps paintOverhang positive.
    const int width = std::max(1, pixels);
    if (width != m_borderWidth) {
        m_borderWidth = width;
        changed();
    }
}

void Line::setBorderStyle(LineStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void Line::paint(QPainter& painter, const QRect& area) const
{
    if (m_borderStyle == LineStyle::Transparent) {
        return;
    }
    // area's top-left is the box's corner: the ends are placed from it.
    const Length left = std::min(m_x1, m_x2);
    const Length top = std::min(m_y1, m_y2);
    // In the box of that example the first end lands 20 right of the corner and the second 30
    // below it.
    const QPoint from(
        area.left() + (m_x1 - left).pixels().value, area.top() + (m_y1 - top).pixels().value);
    const QPoint to(
        area.left() + (m_x2 - left).pixels().value, area.top() + (m_y2 - top).pixels().value);
    Qt::PenStyle style = Qt::SolidLine;
    if (m_borderStyle == LineStyle::Dash) {
        style = Qt::DashLine;
    } else if (m_borderStyle == LineStyle::Dot) {
        style = Qt::DotLine;
    } else if (m_borderStyle == LineStyle::DashDot) {
        style = Qt::DashDotLine;
    }
    painter.save();
    // Flat caps stop the stroke at its ends; square or round ones would run half the width past
    // them.
    painter.setPen(QPen(toQColor(m_borderColor), m_borderWidth, style, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

} // namespace corvandel::forms

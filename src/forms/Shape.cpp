// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Shape.h"

#include "forms/PaintSupport.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace corvandel::forms {

namespace {

Qt::PenStyle penStyleFor(LineStyle style)
{
    switch (style) {
    case LineStyle::Transparent:
        return Qt::NoPen;
    case LineStyle::Solid:
        return Qt::SolidLine;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// Squares and circles take the shorter side and sit in the middle of the control.
QRectF figureRect(ShapeKind shape, const QRect& area)
{
    const bool even = shape == ShapeKind::Square || shape == ShapeKind::Circle
        || shape == ShapeKind::RoundedSquare;
    if (!even) {
        return QRectF(area);
    }
    const int side = std::min(area.width(), area.height());
    return QRectF(area.left() + (area.width() - side) / 2.0,
        area.top() + (area.height() - side) / 2.0,
        side,
        side);
}

QPainterPath figurePath(ShapeKind shape, const QRectF& rect)
{
    QPainterPath path;
    switch (shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        path.addRect(rect);
        break;
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        path.addEllipse(rect);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        const qreal radius = std::min(rect.width(), rect.height()) / 6.0;
        path.addRoundedRect(rect, radius, radius);
        break;
    }
    }
    return path;
}

} // namespace

Shape::Shape(Container& container, std::string_view name)
    : Control(container, name)
{ }

void Shape::setShape(ShapeKind shape)
{
    if (shape != m_shape) {
        m_shape = shape;
        changed();
    }
}

void Shape::setBackStyle(BackStyle style)
{
    if (style != m_backStyle) {
        m_backStyle = style;
        changed();
    }
}

void Shape::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void Shape::setFillStyle(FillStyle style)
{
    if (style != m_fillStyle) {
        m_fillStyle = style;
        changed();
    }
}

void Shape::setFillColor(Colour colour)
{
    if (colour != m_fillColor) {
        m_fillColor = colour;
        changed();
    }
}

void Shape::setBorderStyle(LineStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void Shape::setBorderColor(Colour colour)
{
    if (colour != m_borderColor) {
        m_borderColor = colour;
        changed();
    }
}

void Shape::setBorderWidth(int pixels)
{
    const int width = std::max(1, pixels);
    if (width != m_borderWidth) {
        m_borderWidth = width;
        changed();
    }
}

void Shape::paint(QPainter& painter, const QRect& area) const
{
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    // The border lies inside the control's rectangle.
    const qreal inset = m_borderStyle == LineStyle::Transparent ? 0.0 : m_borderWidth / 2.0;
    const QRectF rect = figureRect(m_shape, area).adjusted(inset, inset, -inset, -inset);
    const QPainterPath path = figurePath(m_shape, rect);
    painter.save();
    painter.setRenderHint(
        QPainter::Antialiasing, m_shape != ShapeKind::Rectangle && m_shape != ShapeKind::Square);
    if (m_backStyle == BackStyle::Opaque) {
        painter.fillPath(path, toQColor(m_backColor));
    }
    if (m_fillStyle == FillStyle::Solid) {
        painter.fillPath(path, toQColor(m_fillColor));
    }
    if (m_borderStyle != LineStyle::Transparent) {
        QPen pen(toQColor(m_borderColor), m_borderWidth, penStyleFor(m_borderStyle));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

} // namespace corvandel::forms

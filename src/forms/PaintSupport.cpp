// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PaintSupport.h"

#include "forms/TextWrap.h"

#include <QFontMetrics>
#include <QString>

namespace corvandel::forms {

namespace {

// Draws the texts, plates, borders and button faces that controls use, and measures where text
// lands. Both drawText() overloads go through paintText() for clip, font and colour; one wraps the
// text on each call, the other takes its lines from a WrappedLines. textBounds() follows the
// alignment, wrapping and line steps of the drawing without painting, so a change to one side must
// be matched on the other, or plates drift away from their letters. Changes to the painter's state
// sit between save() and restore(), so the caller gets its own state back.
int textFlags(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignTop | Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignTop | Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignTop | Qt::AlignLeft;
}

// Clipped to the area, in the font and colour; `draw` then draws the text.
template <typename Draw>
void paintText(QPainter& painter, const QRect& area, const Font& font, Colour colour, Draw draw)
{
    painter.save();
    // Intersecting keeps a clip the caller has already set; replacing it could let text paint
    // outside that clip.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(toQFont(font));
    painter.setPen(toQColor(colour));
    draw();
    painter.restore();
}

void drawLines(QPainter& painter, const QRect& area, const QStringList& lines, int flags)
{
    // The metrics come from the painter, so its font must be set before this call, as paintText()
    // does.
    const int height = painter.fontMetrics().height();
    QRect line(area.left(), area.top(), area.width(), height);
    for (const QString& lineText : lines) {
        painter.drawText(line, flags, lineText);
        line.translate(0, height);
    }
}

} // namespace

QRect textBounds(const QRect& area,
    const std::string& text,
    const Font& font,
    Alignment alignment,
    bool wordWrap,
    LongWords longWords)
{
    if (text.empty()) {
        return {};
    }
    const int flags = textFlags(alignment);
    const QFontMetrics metrics(toQFont(font));
    const QString shown = QString::fromStdString(text);
    if (!wordWrap) {
        // The bounding box may be larger than the area, while drawText() clips there, so only the
        // visible part is reported.
        return metrics.boundingRect(area, flags, shown).intersected(area);
    }
    // Starts as a null rectangle, which adds nothing to a union, so the first line alone sets the
    // initial bounds.
    QRect bounds;
    QRect line(area.left(), area.top(), area.width(), metrics.height());
    for (const QString& lineText : wrapText(shown, metrics, area.width(), longWords)) {
        bounds |= metrics.boundingRect(line, flags, lineText);
        // Each line moves down by the full font height, also after an empty line, just as
        // drawLines() does.
        line.translate(0, metrics.height());
    }
    return bounds.intersected(area);
}

void drawText(QPainter& painter,
    const QRect& area,
    const std::string& text,
    const Font& font,
    Colour colour,
    Alignment alignment,
    bool wordWrap)
{
    if (text.empty()) {
        return;
    }
    paintText(painter, area, font, colour, [&] {
        const QString shown = QString::fromStdString(text);
        if (wordWrap) {
            // Wrapping uses the painter's metrics, now those of `font`, so lines are broken with
            // the same widths they are drawn with.
            drawLines(painter,
                area,
                wrapText(shown, painter.fontMetrics(), area.width()),
                textFlags(alignment));
        } else {
            painter.drawText(area, textFlags(alignment), shown);
        }
    });
}

void drawText(QPainter& painter,
    const QRect& area,
    const std::string& text,
    const Font& font,
    Colour colour,
    Alignment alignment,
    WrappedLines& wrapped)
{
    if (text.empty()) {
        return;
    }
    paintText(painter, area, font, colour, [&] {
        const int height = painter.fontMetrics().height();
        int top = area.top();
        for (const QStaticText& line :
            wrapped.lines(text, painter.font(), painter.fontMetrics(), area.width())) {
            // The space left beside the line. In an area 100 wide, a line of 60 leaves 40: centred
            // it starts 20 in, right-aligned 40 in. A line wider than the area gives a negative
            // value, and the clip cuts what sticks out.
            const double free = area.width() - line.size().width();
            const double left = area.left()
                + (alignment == Alignment::Center       ? free / 2
                        : alignment == Alignment::Right ? free
                                                        : 0.0);
            painter.drawStaticText(QPointF(left, top), line);
            top += height;
        }
    });
}

QRect plateAround(const QRect& lines, const QRect& area)
{
    // Room around the letters.
    constexpr int kMarginPx = 3;
    return lines.adjusted(-kMarginPx, -kMarginPx, kMarginPx, kMarginPx).intersected(area);
}

void drawPlate(QPainter& painter, const QRect& lines, const QRect& area, Colour colour)
{
    // The rounding of the plate's corners.
    constexpr double kCornerPx = 4.0;
    const QRect plate = plateAround(lines, area);
    if (plate.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen only the fill is drawn, so no outline widens the plate beyond the rectangle
    // plateAround() gives.
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(colour));
    painter.drawRoundedRect(QRectF(plate), kCornerPx, kCornerPx);
    painter.restore();
}

void drawSingleBorder(QPainter& painter, const QRect& area, Colour colour)
{
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    painter.save();
    painter.setPen(QPen(toQColor(colour), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so an area
    // 10 wide is drawn as 9 to stay inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

void drawSunkenBorder(QPainter& painter, const QRect& area)
{
    // The inner ring is three pixels smaller each way, so a side of 4 leaves it 1 and a side of 3
    // would leave nothing.
    if (area.width() < 4 || area.height() < 4) {
        return;
    }
    painter.save();
    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = area.adjusted(1, 1, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // The light edges are drawn after the dark ones and so take the corners both share.
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    painter.restore();
}

void drawButtonFace(QPainter& painter, const QRect& area, Colour face, bool pressedLook)
{
    painter.save();
    painter.fillRect(area, toQColor(face));
    const QRect edge = area.adjusted(0, 0, -1, -1);
    // Light from the top left makes the face look raised; swapping the two colours makes it look
    // pushed in. The fill comes first, as it would cover the edges.
    const QColor light = pressedLook ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = pressedLook ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.restore();
}

} // namespace corvandel::forms

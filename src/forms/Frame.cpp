// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Frame.h"

#include "forms/PaintSupport.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace corvandel::forms {

// Paints a panel with an etched border and a caption set into its top edge. The setters call
// changed() only when the value differs, and paint works from the stored values in layers:
// background, groove, then caption over the groove.
Frame::Frame(Container& container, std::string_view name)
    : Control(container, name)
    , Container(ScaleMode::Twips)
{ }

Frame::~Frame() = default;

void Frame::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void Frame::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void Frame::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void Frame::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void Frame::setBorderStyle(BorderStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void Frame::paint(QPainter& painter, const QRect& area) const
{
    // Comes before the border test because coversItsArea() promises a filled area for borderless
    // frames too.
    painter.fillRect(area, toQColor(m_backColor));
    if (m_borderStyle == BorderStyle::None) {
        return;
    }
    // An etched groove, opened at the top-left for the caption.
    const QFontMetrics metrics(toQFont(m_font));
    const int captionMiddle = m_caption.empty() ? 0 : metrics.height() / 2;
    // The 2 pixels leave room for the outline, drawn one pixel past the rectangle's size, and for
    // the white copy moved by one. With an area 100 wide from 0, grey spans 0 to 98 and white 1 to
    // 99.
    const QRect groove = area.adjusted(0, captionMiddle, -2, -2);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(groove);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(groove.translated(1, 1));
    painter.restore();
    if (!m_caption.empty()) {
        const QString text = QString::fromStdString(m_caption);
        const QRect captionArea(
            area.left() + 6, area.top(), metrics.horizontalAdvance(text) + 4, metrics.height());
        // Erases the groove behind the caption, with 2 pixels to spare on each side of the text.
        painter.fillRect(captionArea, toQColor(m_backColor));
        drawText(painter,
            captionArea.adjusted(2, 0, 0, 0),
            m_caption,
            m_font,
            m_foreColor,
            Alignment::Left,
            false);
    }
}

} // namespace corvandel::forms

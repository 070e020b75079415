// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CommandButton.h"

#include "forms/PaintSupport.h"

#include <QFontMetrics>

namespace corvandel::forms {

// Holds a button's caption, font and back colour, and paints the face first with the caption over
// it. Setters report a change only when the value differs.
CommandButton::CommandButton(Container& container, std::string_view name)
    : Control(container, name)
{ }

void CommandButton::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void CommandButton::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void CommandButton::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void CommandButton::paint(QPainter& painter, const QRect& area) const
{
    drawButtonFace(painter, area, m_backColor, false);
    const QFontMetrics metrics(toQFont(m_font));
    // Centres one line of text by the font's height: an area 25 high and a font of 15 put it 5
    // pixels down.
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    const QRect textArea(area.left() + 2, top, area.width() - 4, metrics.height());
    // Read at each paint, so a disabled button shows its caption in gray.
    const Colour text = enabled() ? colours::kBlack : rgb(128, 128, 128);
    drawText(painter, textArea, m_caption, m_font, text, Alignment::Center, false);
}

} // namespace corvandel::forms

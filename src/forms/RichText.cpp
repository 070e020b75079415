// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/RichText.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

namespace corvandel::forms {

RichText::RichText(Container& container, std::string_view name)
    : Control(container, name)
{ }

void RichText::setText(std::string text)
{
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    changed();
    if (onChange) {
        window().desktop().runHandler(onChange);
    }
}

void RichText::append(const std::string& text)
{
    setText(m_text + text);
}

void RichText::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void RichText::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void RichText::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void RichText::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    drawSunkenBorder(painter, area);
    drawText(
        painter, area.adjusted(4, 3, -4, -3), m_text, m_font, m_foreColor, Alignment::Left, true);
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextBox.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>
#include <QString>

namespace corvandel::forms {

namespace {

// Cuts a UTF-8 text after a number of characters, never inside one.
std::string firstCharacters(const std::string& text, int characters)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (seen == characters) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

} // namespace

TextBox::TextBox(Container& container, std::string_view name)
    : Control(container, name)
{ }

void TextBox::setText(std::string text)
{
    if (m_maxLength > 0) {
        text = firstCharacters(text, m_maxLength);
    }
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    changed();
    if (onChange) {
        window().desktop().runHandler(onChange);
    }
}

void TextBox::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void TextBox::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void TextBox::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void TextBox::setAlignment(Alignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        changed();
    }
}

void TextBox::setBorderStyle(BorderStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void TextBox::setMultiLine(bool multiLine)
{
    if (multiLine != m_multiLine) {
        m_multiLine = multiLine;
        changed();
    }
}

void TextBox::setLocked(bool locked)
{
    if (locked != m_locked) {
        m_locked = locked;
        changed();
    }
}

void TextBox::setMaxLength(int characters)
{
    m_maxLength = characters < 0 ? 0 : characters;
}

void TextBox::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    QRect inside = area.adjusted(2, 1, -2, -1);
    if (m_borderStyle == BorderStyle::FixedSingle) {
        drawSunkenBorder(painter, area);
        inside = area.adjusted(4, 3, -4, -3);
    }
    drawText(painter, inside, m_text, m_font, m_foreColor, m_alignment, m_multiLine);
}

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextBox.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>
#include <QString>

#include <algorithm>

namespace corvandel::forms {

namespace {

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte offset where a UTF-8 text's character number `characters` starts (its size past the
// end), never inside a character.
std::size_t byteOffset(std::string_view text, int characters)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(text[i])) {
            if (seen == characters) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

int countCharacters(std::string_view text)
{
    int count = 0;
    for (const char byte : text) {
        count += startsCharacter(byte) ? 1 : 0;
    }
    return count;
}

} // namespace

TextBox::TextBox(Container& container, std::string_view name)
    : Control(container, name)
{ }

void TextBox::setText(std::string text)
{
    if (m_maxLength > 0) {
        text.resize(byteOffset(text, m_maxLength));
    }
    m_selStart = countCharacters(text);
    m_selLength = 0;
    store(std::move(text));
}

void TextBox::setSelStart(int start)
{
    m_selStart = std::clamp(start, 0, characterCount());
    m_selLength = std::min(m_selLength, characterCount() - m_selStart);
    changed();
}

void TextBox::setSelLength(int length)
{
    m_selLength = std::clamp(length, 0, characterCount() - m_selStart);
    changed();
}

void TextBox::replaceSelection(std::string_view text)
{
    const std::size_t from = byteOffset(m_text, m_selStart);
    const std::size_t to = byteOffset(m_text, m_selStart + m_selLength);
    int room = countCharacters(text);
    if (m_maxLength > 0) {
        room = std::clamp(m_maxLength - (characterCount() - m_selLength), 0, room);
    }
    const std::string_view inserted = text.substr(0, byteOffset(text, room));
    std::string changedText = m_text.substr(0, from);
    changedText.append(inserted);
    changedText.append(m_text.substr(to));
    m_selStart += room;
    m_selLength = 0;
    store(std::move(changedText));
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

int TextBox::characterCount() const
{
    return countCharacters(m_text);
}

void TextBox::store(std::string text)
{
    if (text == m_text) {
        changed();
        return;
    }
    m_text = std::move(text);
    changed();
    if (onChange) {
        window().desktop().runHandler(onChange);
    }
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

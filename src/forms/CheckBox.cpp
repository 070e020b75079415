// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/CheckBox.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

namespace corvandel::forms {

// Holds the box's caption, colours and tick state, and draws them. Every setter ignores an equal
// value and otherwise stores the new one before reporting the change. Clicks go through the same
// value setter as code does, so both run the click handler alike.
CheckBox::CheckBox(Container& container, std::string_view name)
    : Control(container, name)
{ }

void CheckBox::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void CheckBox::setValue(CheckState value)
{
    if (value == m_value) {
        return;
    }
    m_value = value;
    changed();
    // Runs last, so the handler already reads the new value. Setting that same value again from
    // inside it returns early and does not recurse.
    if (onClick) {
        window().desktop().runHandler(onClick);
    }
}

void CheckBox::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void CheckBox::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void CheckBox::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void CheckBox::performClick()
{
    // A grayed box becomes checked; a click never produces the grayed state.
    setValue(m_value == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked);
}

void CheckBox::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    const int side = 13;
    const QRect box(area.left(), area.top() + (area.height() - side) / 2, side, side);
    painter.save();
    painter.fillRect(box, m_value == CheckState::Grayed ? QColor(212, 208, 200) : Qt::white);
    painter.setPen(QColor(64, 64, 64));
    // With a one-pixel pen, drawRect covers one pixel more than the given width and height, so the
    // outline is shrunk to stay on the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    // Grayed gets a tick too, told apart by its gray fill.
    if (m_value != CheckState::Unchecked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(box.left() + 3, box.top() + 6, box.left() + 5, box.top() + 9);
        painter.drawLine(box.left() + 5, box.top() + 9, box.left() + 10, box.top() + 3);
    }
    painter.restore();
    const QRect textArea = area.adjusted(side + 4, 0, 0, 0);
    drawText(painter, textArea, m_caption, m_font, m_foreColor, Alignment::Left, true);
}

} // namespace corvandel::forms

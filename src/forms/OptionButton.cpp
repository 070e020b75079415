// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/OptionButton.h"

#include "forms/Container.h"
#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QPainter>

namespace corvandel::forms {

// Paints a round choice button and keeps at most one chosen among the option buttons of a
// container. A click goes through performClick() to setValue(), which stores the state, clears the
// siblings and then runs onClick, so the handler finds the group already settled.
OptionButton::OptionButton(Container& container, std::string_view name)
    : Control(container, name)
{ }

void OptionButton::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        changed();
    }
}

void OptionButton::setValue(bool value)
{
    if (value == m_value) {
        // This early return also ends the calls between siblings: clearing one that is already
        // clear does nothing.
        return;
    }
    m_value = value;
    changed();
    // Clearing a button neither touches its siblings nor runs Click, so code can leave a group
    // with no choice at all.
    if (!value) {
        return;
    }
    for (Control* sibling : container().children()) {
        // Other kinds of control in the container give a null pointer here and are passed over.
        auto* other = dynamic_cast<OptionButton*>(sibling);
        if (other != nullptr && other != this) {
            other->setValue(false);
        }
    }
    if (onClick) {
        window().desktop().runHandler(onClick);
    }
}

void OptionButton::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void OptionButton::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void OptionButton::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void OptionButton::performClick()
{
    if (!m_value) {
        setValue(true);
    } else if (onClick) {
        // setValue(true) would return early on a chosen button, so a repeated click runs the
        // handler directly.
        window().desktop().runHandler(onClick);
    }
}

void OptionButton::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    const int side = 12;
    // Centres the circle in the height: in an area 20 high it starts 4 pixels down.
    const QRect dot(area.left(), area.top() + (area.height() - side) / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QColor(64, 64, 64));
    painter.drawEllipse(dot.adjusted(0, 0, -1, -1));
    if (m_value) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(dot.adjusted(3, 3, -4, -4));
    }
    painter.restore();
    const QRect textArea = area.adjusted(side + 4, 0, 0, 0);
    drawText(painter, textArea, m_caption, m_font, m_foreColor, Alignment::Left, true);
}

} // namespace corvandel::forms

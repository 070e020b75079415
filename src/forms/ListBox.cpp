// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ListBox.h"

#include "forms/Desktop.h"
#include "forms/PaintSupport.h"
#include "forms/Window.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvandel::forms {

namespace {

// Keeps a list of texts with at most one chosen line, paints it and turns a press into a choice.
// Choosing and reacting are separate steps: pressAt() only chooses, performClick() only runs
// listIndexChanged(), and setListIndex() does both when the choice changes. Hit testing and
// painting use the same inset and line height, so they must change together.
constexpr int kInsetPixels = 2;

int lineHeight(const Font& font)
{
    return QFontMetrics(toQFont(font)).height();
}

} // namespace

ListBox::ListBox(Container& container, std::string_view name)
    : Control(container, name)
{ }

int ListBox::itemAt(Point point) const
{
    const int y = point.y.pixels().value - kInsetPixels;
    if (y < 0) {
        return -1;
    }
    const int line = y / std::max(1, lineHeight(m_font));
    return line < static_cast<int>(m_items.size()) ? line : -1;
}

void ListBox::setListIndex(int index)
{
    if (chooseLine(index)) {
        listIndexChanged();
    }
}

void ListBox::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void ListBox::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        changed();
    }
}

void ListBox::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void ListBox::pressAt(Point point)
{
    // The click that follows the press runs the list's reaction.
    const int index = itemAt(point);
    // A press in the top inset or below the last line keeps the current choice, where passing -1
    // on would clear it.
    if (index >= 0) {
        chooseLine(index);
    }
}

void ListBox::performClick()
{
    listIndexChanged();
}

void ListBox::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    drawSunkenBorder(painter, area);
    const int height = lineHeight(m_font);
    const QRect inside = area.adjusted(kInsetPixels, kInsetPixels, -kInsetPixels, -kInsetPixels);
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const QRect line(inside.left(), inside.top() + i * height, inside.width(), height);
        // Lines further down lie lower still, so painting can stop; a line that is partly inside
        // is drawn and clipped.
        if (line.top() > inside.bottom()) {
            break;
        }
        Colour text = m_foreColor;
        if (i == m_listIndex) {
            painter.fillRect(line, QColor(0, 0, 128));
            text = colours::kWhite;
        }
        drawText(
            painter, line.adjusted(2, 0, 0, 0), m_items[i], m_font, text, Alignment::Left, false);
    }
    painter.restore();
}

void ListBox::setItems(std::vector<std::string> items)
{
    m_items = std::move(items);
    // An old index could point past the new texts. The reaction does not run here.
    m_listIndex = -1;
    changed();
}

bool ListBox::chooseLine(int index)
{
    // An index out of range means no choice: with three items, 3 becomes -1.
    if (index < -1 || index >= static_cast<int>(m_items.size())) {
        index = -1;
    }
    if (index == m_listIndex) {
        return false;
    }
    m_listIndex = index;
    changed();
    return true;
}

void ListBox::listIndexChanged()
{
    if (onClick) {
        window().desktop().runHandler(onClick);
    }
}

} // namespace corvandel::forms

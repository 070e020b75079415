// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StatusBar.h"

#include "forms/PaintSupport.h"

#include <QPainter>

#include <stdexcept>

namespace corvandel::forms {

StatusBar::StatusBar(Container& container, int panelCount, std::string_view name)
    : Control(container, name)
    , m_panels(static_cast<std::size_t>(std::max(1, panelCount)))
    , m_widths(m_panels.size())
{ }

const std::string& StatusBar::panelText(int panel) const
{
    return m_panels[slot(panel)];
}

void StatusBar::setPanelText(int panel, std::string text)
{
    std::string& held = m_panels[slot(panel)];
    if (text != held) {
        held = std::move(text);
        changed();
    }
}

Length StatusBar::panelWidth(int panel) const
{
    return m_widths[slot(panel)];
}

void StatusBar::setPanelWidth(int panel, Length width)
{
    Length& held = m_widths[slot(panel)];
    if (width != held) {
        held = width;
        changed();
    }
}

void StatusBar::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        changed();
    }
}

void StatusBar::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, QColor(212, 208, 200));
    int setWidth = 0;
    int sharing = 0;
    for (const Length& panelWidth : m_widths) {
        setWidth += panelWidth.pixels().value;
        sharing += panelWidth == Length() ? 1 : 0;
    }
    const int share = sharing > 0 ? std::max(0, area.width() - setWidth) / sharing : 0;
    int left = area.left();
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const int panelWidth = m_widths[i] == Length() ? share : m_widths[i].pixels().value;
        const QRect panel(left, area.top() + 2, panelWidth - 2, area.height() - 4);
        left += panelWidth;
        drawSunkenBorder(painter, panel);
        drawText(painter,
            panel.adjusted(4, 2, -4, -2),
            m_panels[i],
            m_font,
            colours::kBlack,
            Alignment::Left,
            false);
    }
}

std::size_t StatusBar::slot(int panel) const
{
    if (panel < 1 || panel > panelCount()) {
        throw std::out_of_range("no status bar panel " + std::to_string(panel));
    }
    return static_cast<std::size_t>(panel - 1);
}

} // namespace corvandel::forms

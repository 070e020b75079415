// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/StatusBar.h"

#include "forms/PaintSupport.h"

#include <QPainter>

#include <stdexcept>

namespace corvandel::forms {

StatusBar::StatusBar(Container& container, int panelCount, std::string_view name)
    : Control(container, name)
    , m_panels(static_cast<std::size_t>(std::max(1, panelCount)))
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
    const int count = panelCount();
    const int panelWidth = area.width() / count;
    for (int i = 0; i < count; ++i) {
        const QRect panel(
            area.left() + i * panelWidth, area.top() + 2, panelWidth - 2, area.height() - 4);
        drawSunkenBorder(painter, panel);
        drawText(painter,
            panel.adjusted(4, 2, -4, -2),
            m_panels[static_cast<std::size_t>(i)],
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

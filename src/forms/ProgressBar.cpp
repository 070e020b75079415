// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ProgressBar.h"

#include "forms/PaintSupport.h"

#include <QPainter>

#include <algorithm>

namespace corvandel::forms {

// Keeps a value inside a range and paints it as a bar filled in proportion, repainting as either
// changes.
ProgressBar::ProgressBar(Container& container, std::string_view name)
    : Control(container, name)
{ }

void ProgressBar::setRange(int min, int max)
{
    m_min = min;
    // A maximum not above the minimum becomes one more than it, so paint() never divides by zero:
    // 10 to 10 becomes 10 to 11.
    m_max = std::max(max, min + 1);
    m_value = std::clamp(m_value, m_min, m_max);
    changed();
}

void ProgressBar::setValue(int value)
{
    const int held = std::clamp(value, m_min, m_max);
    if (held != m_value) {
        m_value = held;
        changed();
    }
}

void ProgressBar::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, QColor(212, 208, 200));
    drawSunkenBorder(painter, area);
    const QRect inside = area.adjusted(2, 2, -2, -2);
    // Multiplied before dividing, or the whole-number fraction would be 0 until full: 96 pixels at
    // 25 of 100 fill 24.
    const int filled = inside.width() * (m_value - m_min) / (m_max - m_min);
    painter.fillRect(
        QRect(inside.left(), inside.top(), filled, inside.height()), QColor(0, 0, 128));
}

} // namespace corvandel::forms

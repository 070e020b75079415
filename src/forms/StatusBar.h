// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar of text panels, numbered from 1.

#include "forms/Control.h"
#include "forms/Font.h"

#include <string>
#include <vector>

namespace corvandel::forms {

class StatusBar : public Control
{
public:
    StatusBar(Container& container, int panelCount, std::string_view name = {});

    int panelCount() const { return static_cast<int>(m_panels.size()); }
    // Panel numbers run from 1 to panelCount(); others throw std::out_of_range.
    const std::string& panelText(int panel) const;
    // A panel's width; 0 (the default) shares what the set widths leave among such panels.
    Length panelWidth(int panel) const;
    const Font& font() const { return m_font; }

    void setPanelText(int panel, std::string text);
    void setPanelWidth(int panel, Length width);
    void setFont(Font font);

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::size_t slot(int panel) const;

    std::vector<std::string> m_panels;
    std::vector<Length> m_widths;
    Font m_font;
};

} // namespace corvandel::forms

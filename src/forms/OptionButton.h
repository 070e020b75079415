// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of a group of choices: the option buttons of one container. Choosing one clears the
// others; Click runs when it is chosen, by the mouse or by code.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"

#include <string>

namespace corvandel::forms {

class OptionButton : public Control
{
public:
    explicit OptionButton(Container& container, std::string_view name = {});

    const std::string& caption() const { return m_caption; }
    bool value() const { return m_value; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    bool clicksOnAnyButton() const override { return false; }
    bool takesFocus() const override { return true; }

    void setCaption(std::string caption);
    // Choosing clears the other option buttons of the same container.
    void setValue(bool value);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void performClick() override;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::string m_caption;
    bool m_value = false;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kButtonFace;
};

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box that is ticked or not; a click toggles it. Click runs whenever the value changes, by
// the mouse or by code.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"

#include <string>

namespace corvandel::forms {

enum class CheckState
{
    Unchecked,
    Checked,
    Grayed,
};

class CheckBox : public Control
{
public:
    explicit CheckBox(Container& container, std::string_view name = {});

    const std::string& caption() const { return m_caption; }
    CheckState value() const { return m_value; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    bool clicksOnAnyButton() const override { return false; }
    bool takesFocus() const override { return true; }

    void setCaption(std::string caption);
    void setValue(CheckState value);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void performClick() override;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::string m_caption;
    CheckState m_value = CheckState::Unchecked;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kButtonFace;
};

} // namespace corvandel::forms

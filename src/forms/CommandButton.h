// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button with a caption; it clicks on the left mouse button only.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"

#include <string>

namespace corvandel::forms {

class CommandButton : public Control
{
public:
    explicit CommandButton(Container& container, std::string_view name = {});

    const std::string& caption() const { return m_caption; }
    const Font& font() const { return m_font; }
    Colour backColor() const { return m_backColor; }
    bool clicksOnAnyButton() const override { return false; }
    bool takesFocus() const override { return true; }

    void setCaption(std::string caption);
    void setFont(Font font);
    void setBackColor(Colour colour);

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::string m_caption;
    Font m_font;
    Colour m_backColor = colours::kButtonFace;
};

} // namespace corvandel::forms

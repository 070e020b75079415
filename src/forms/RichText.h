// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only box of several lines of text that grows at its end.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"

#include <string>

namespace corvandel::forms {

class RichText : public Control
{
public:
    explicit RichText(Container& container, std::string_view name = {});

    const std::string& text() const { return m_text; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    bool takesFocus() const override { return true; }

    void setText(std::string text);
    void append(const std::string& text);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);

    Handler onChange;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::string m_text;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kWhite;
};

} // namespace corvandel::forms

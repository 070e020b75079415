// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable text. Change runs whenever the text changes, by typing or by code.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"

#include <string>

namespace corvandel::forms {

class TextBox : public Control
{
public:
    explicit TextBox(Container& container, std::string_view name = {});

    const std::string& text() const { return m_text; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    Alignment alignment() const { return m_alignment; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    bool multiLine() const { return m_multiLine; }
    // A locked box shows its text but takes no typing.
    bool locked() const { return m_locked; }
    // Characters the box accepts; 0 for no limit.
    int maxLength() const { return m_maxLength; }

    // Replaces the text (cut to the maximum length) and runs Change when it differs.
    void setText(std::string text);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void setAlignment(Alignment alignment);
    void setBorderStyle(BorderStyle style);
    void setMultiLine(bool multiLine);
    void setLocked(bool locked);
    void setMaxLength(int characters);

    Handler onChange;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    std::string m_text;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kWhite;
    Alignment m_alignment = Alignment::Left;
    BorderStyle m_borderStyle = BorderStyle::FixedSingle;
    bool m_multiLine = false;
    bool m_locked = false;
    int m_maxLength = 0;
};

} // namespace corvandel::forms

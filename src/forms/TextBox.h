// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An editable text with a caret and a selection (in characters). Change runs whenever the text
// changes, by typing or by code; Validate runs when the focus is about to leave the box.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"

#include <functional>
#include <string>
#include <string_view>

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
    // The caret (start of the selection) and the selection's length, in characters.
    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    bool takesFocus() const override { return true; }

    // Replaces the text (cut to the maximum length), puts the caret at its end and runs Change
    // when it differs.
    void setText(std::string text);
    // Both are held inside the text.
    void setSelStart(int start);
    void setSelLength(int length);
    // What typing does: the selection (or nothing, at the caret) becomes the text given, within
    // the maximum length, and the caret follows it.
    void replaceSelection(std::string_view text);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void setAlignment(Alignment alignment);
    void setBorderStyle(BorderStyle style);
    void setMultiLine(bool multiLine);
    void setLocked(bool locked);
    void setMaxLength(int characters);

    Handler onChange;
    // Returns true to keep the focus in the box (the text is refused).
    std::function<bool()> onValidate;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    int characterCount() const;
    // Stores a new text, runs Change when it differs.
    void store(std::string text);

    std::string m_text;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kWhite;
    Alignment m_alignment = Alignment::Left;
    BorderStyle m_borderStyle = BorderStyle::FixedSingle;
    bool m_multiLine = false;
    bool m_locked = false;
    int m_maxLength = 0;
    int m_selStart = 0;
    int m_selLength = 0;
};

} // namespace corvandel::forms

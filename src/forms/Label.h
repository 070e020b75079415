// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text on its container: caption, font, colours, alignment, transparent or opaque back,
// optional border, and AutoSize to fit the caption (growing down when WordWrap is set). A label
// of fixed size breaks its caption over its width.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"

#include <string>

namespace corvandel::forms {

class Label : public Control
{
public:
    explicit Label(Container& container, std::string_view name = {});

    const std::string& caption() const { return m_caption; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    BackStyle backStyle() const { return m_backStyle; }
    Alignment alignment() const { return m_alignment; }
    bool wordWrap() const { return m_wordWrap; }
    bool autoSize() const { return m_autoSize; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    bool isGraphical() const override { return true; }

    void setCaption(std::string caption);
    void setFont(Font font);
    void setFontName(std::string name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void setBackStyle(BackStyle style);
    void setAlignment(Alignment alignment);
    void setWordWrap(bool wordWrap);
    void setAutoSize(bool autoSize);
    void setBorderStyle(BorderStyle style);
    void setWidth(Length width) override;

    void paint(QPainter& painter, const QRect& area) const override;

private:
    void fitToCaption();

    std::string m_caption;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kButtonFace;
    BackStyle m_backStyle = BackStyle::Opaque;
    Alignment m_alignment = Alignment::Left;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    BorderStyle m_borderStyle = BorderStyle::None;
};

} // namespace corvandel::forms

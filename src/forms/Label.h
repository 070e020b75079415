// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text on its container: caption, font, colours, alignment, transparent or opaque back,
// optional border, and AutoSize to fit the caption (growing down when WordWrap is set). A label
// of fixed size breaks its caption over its width.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"
#include "forms/TextWrap.h"

#include <QRect>

#include <optional>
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
    // The caption, the back and the border stay inside the rectangle.
    int paintOverhang() const override { return 0; }
    bool coversItsArea() const override { return m_backStyle == BackStyle::Opaque; }
    // Where the caption is laid out, in the window's pixels, for the label's place `area`:
    // inside its border and, when the caption wraps, a pixel clear of it and across no more
    // than its containers show, so a label that runs past the edge of its window or frame
    // breaks its lines short of that edge rather than losing letters under it.
    QRect textArea(const QRect& area) const;
    // Where the caption's lines lie for the label's place `area`, wherever the label stands in its
    // window; empty without a caption.
    QRect textBounds(const QRect& area) const;

private:
    void fitToCaption();
    // Inside the border and, for wrapped lines, the pixel kept clear of it.
    QRect insideBorder(const QRect& area) const;
    // Where the caption's lines lie when laid out in `laidOut`, kept from the last answer.
    QRect linesBounds(const QRect& laidOut) const;
    // The pixels the caption's letters may cover in the window; none without a caption.
    QRect inkArea() const;
    bool wraps() const;
    int wrapMargin() const;

    std::string m_caption;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kButtonFace;
    BackStyle m_backStyle = BackStyle::Opaque;
    Alignment m_alignment = Alignment::Left;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    BorderStyle m_borderStyle = BorderStyle::None;
    // The caption's lines from the last paint.
    mutable WrappedLines m_wrapped;
    // The last answer of textBounds and what it was laid out from: a skin change asks again for
    // every label, and captions, fonts and places seldom change.
    struct LaidOutBounds
    {
        QRect area;
        std::string caption;
        Font font;
        Alignment alignment = Alignment::Left;
        bool wraps = false;
        QRect bounds;
    };
    mutable std::optional<LaidOutBounds> m_lastBounds;
};

} // namespace corvandel::forms

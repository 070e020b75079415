// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text on its container: caption, font, colours, alignment, transparent or opaque back,
// optional border, and AutoSize to fit the caption (growing down when WordWrap is set). A label
// of fixed size breaks its caption over its width, and may shrink its type until the caption's
// lines fit its height. A transparent label may lay a plate under its caption's lines: a ground
// of one colour for a caption over things no colour alone reads on; or a halo around its letters
// alone, for a caption over a drawing that should still show between them.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"
#include "forms/TextWrap.h"

#include <QRect>
#include <QSize>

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
    bool shrinkToFit() const { return m_shrinkToFit; }
    BorderStyle borderStyle() const { return m_borderStyle; }
    const std::optional<Colour>& plate() const { return m_plate; }
    const std::optional<Colour>& halo() const { return m_halo; }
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
    // A label of fixed size whose caption's lines run past its height draws them in the largest
    // smaller type that fits, down to kSmallestFitPoints, so that a long message shows whole; a
    // word wider than the label fills the rest of the line it follows.
    void setShrinkToFit(bool shrink);
    void setBorderStyle(BorderStyle style);
    // A rounded plate of `colour` just around the caption's lines; none takes it away.
    void setPlate(std::optional<Colour> colour);
    // A rim of `colour` two pixels wide around each letter; none takes it away.
    void setHalo(std::optional<Colour> colour);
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
    // Where a plate under the caption lies in the window, as painted now (whether or not the
    // label has one).
    [[nodiscard]] QRect plateInWindow() const;
    // The font the caption is drawn in for the label's place `area`: its own, or the type it
    // shrinks to.
    Font shownFont(const QRect& area) const;
    // How tall the caption's lines are across the label's width in its font at `points`, its
    // border included.
    Length captionHeight(double points) const;

    static constexpr double kSmallestFitPoints = 6.0;

private:
    void fitToCaption();
    // Inside the border and, for wrapped lines, the pixel kept clear of it.
    QRect insideBorder(const QRect& area) const;
    // Where the caption's lines lie when laid out in `laidOut` in `font`, kept from the last
    // answer.
    QRect linesBounds(const QRect& laidOut, const Font& font) const;
    // The pixels the caption's letters may cover in the window; none without a caption.
    QRect inkArea() const;
    bool wraps() const;
    int wrapMargin() const;
    LongWords longWords() const;
    // Whether the caption's lines in `font` fit `area` when broken over its width.
    bool linesFit(const Font& font, const QRect& area) const;

    std::string m_caption;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kButtonFace;
    BackStyle m_backStyle = BackStyle::Opaque;
    Alignment m_alignment = Alignment::Left;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    bool m_shrinkToFit = false;
    BorderStyle m_borderStyle = BorderStyle::None;
    std::optional<Colour> m_plate;
    std::optional<Colour> m_halo;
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
        LongWords longWords = LongWords::OnALineOfTheirOwn;
        QRect bounds;
    };
    mutable std::optional<LaidOutBounds> m_lastBounds;
    // The type last shrunk to, for the caption, font and room it was found for.
    struct FittedType
    {
        std::string caption;
        Font font;
        QSize room;
        Font shown;
    };
    mutable std::optional<FittedType> m_fitted;
};

} // namespace corvandel::forms

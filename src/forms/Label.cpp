// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Label.h"

#include "forms/Container.h"
#include "forms/PaintSupport.h"
#include "forms/TextWrap.h"
#include "forms/Window.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace corvandel::forms {

// Lays out a caption and paints it over an optional back, border, plate and halo, and sizes the
// label to the caption when AutoSize is on. Changes of caption, font, wrapping or AutoSize refit
// the label before they are reported. Painting, measuring and shrinking all ask wraps() whether
// the caption is broken into lines, so they agree on its layout. Const methods keep their last
// results in mutable members without a lock, so one label must not be measured or painted from two
// threads at once.
Label::Label(Container& container, std::string_view name)
    : Control(container, name)
{ }

void Label::setCaption(std::string caption)
{
    if (caption != m_caption) {
        m_caption = std::move(caption);
        fitToCaption();
        changed();
    }
}

void Label::setFont(Font font)
{
    if (font != m_font) {
        m_font = std::move(font);
        fitToCaption();
        changed();
    }
}

void Label::setFontName(std::string name)
{
    // A changed copy goes through setFont, which compares, refits and reports in one place;
    // writing to m_font directly would skip all three.
    Font font = m_font;
    font.name = std::move(name);
    setFont(std::move(font));
}

void Label::setFontSize(double points)
{
    Font font = m_font;
    font.sizePoints = points;
    setFont(std::move(font));
}

void Label::setFontBold(bool bold)
{
    Font font = m_font;
    font.bold = bold;
    setFont(std::move(font));
}

void Label::setFontItalic(bool italic)
{
    Font font = m_font;
    font.italic = italic;
    setFont(std::move(font));
}

void Label::setFontUnderline(bool underline)
{
    Font font = m_font;
    font.underline = underline;
    setFont(std::move(font));
}

void Label::setForeColor(Colour colour)
{
    if (colour != m_foreColor) {
        m_foreColor = colour;
        // Only the caption's ink changes: what lies around the letters stays as it was painted,
        // and a prompt whose colour pulses many times a second repaints no more than its words.
        window().markAreaChanged(inkArea());
    }
}

void Label::setBackColor(Colour colour)
{
    if (colour != m_backColor) {
        m_backColor = colour;
        changed();
    }
}

void Label::setBackStyle(BackStyle style)
{
    if (style != m_backStyle) {
        m_backStyle = style;
        changed();
    }
}

void Label::setAlignment(Alignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        changed();
    }
}

void Label::setWordWrap(bool wordWrap)
{
    if (wordWrap != m_wordWrap) {
        m_wordWrap = wordWrap;
        fitToCaption();
        changed();
    }
}

void Label::setAutoSize(bool autoSize)
{
    if (autoSize != m_autoSize) {
        m_autoSize = autoSize;
        fitToCaption();
        changed();
    }
}

void Label::setShrinkToFit(bool shrink)
{
    if (shrink != m_shrinkToFit) {
        m_shrinkToFit = shrink;
        // The wrapping kept for painting must follow the same long-word rule as linesFit and
        // linesBounds, or the painted lines would break elsewhere than the measured ones.
        m_wrapped.setLongWords(longWords());
        changed();
    }
}

void Label::setBorderStyle(BorderStyle style)
{
    if (style != m_borderStyle) {
        m_borderStyle = style;
        changed();
    }
}

void Label::setPlate(std::optional<Colour> colour)
{
    if (colour != m_plate) {
        m_plate = colour;
        changed();
    }
}

void Label::setHalo(std::optional<Colour> colour)
{
    if (colour != m_halo) {
        m_halo = colour;
        changed();
    }
}

QRect Label::plateInWindow() const
{
    const QRect area = rectInWindow();
    return plateAround(textBounds(area), area);
}

void Label::setWidth(Length width)
{
    // The width is set first because captionHeight reads it back. The refit then touches only the
    // height, so it cannot come back here.
    Control::setWidth(width);
    if (m_wordWrap) {
        fitToCaption();
    }
}

void Label::paint(QPainter& painter, const QRect& area) const
{
    if (m_backStyle == BackStyle::Opaque) {
        painter.fillRect(area, toQColor(m_backColor));
    }
    if (m_borderStyle == BorderStyle::FixedSingle) {
        drawSingleBorder(painter, area, colours::kBlack);
    }
    // The plate goes over the back and the border but under the halo and the caption.
    if (m_plate) {
        drawPlate(painter, textBounds(area), area, *m_plate);
    }
    const QRect text = textArea(area);
    const auto drawCaption = [&](const QRect& place, Colour colour) {
        // Only a wrapped caption can shrink, so a caption on one line is drawn in the label's own
        // font.
        if (wraps()) {
            drawText(painter, place, m_caption, shownFont(area), colour, m_alignment, m_wrapped);
        } else {
            drawText(painter, place, m_caption, m_font, colour, m_alignment, false);
        }
    };
    if (m_halo) {
        // The caption in the halo's colour, shifted round each way by up to two pixels.
        constexpr std::array<QPoint, 12> kRim {{{-1, -1},
            {0, -1},
            {1, -1},
            {-1, 0},
            {1, 0},
            {-1, 1},
            {0, 1},
            {1, 1},
            {-2, 0},
            {2, 0},
            {0, -2},
            {0, 2}}};
        for (const QPoint shift : kRim) {
            painter.save();
            // The clip is set before the shift, so it stays on the label while the caption moves;
            // the other way round it would move along and let the rim out of the label.
            painter.setClipRect(area, Qt::IntersectClip);
            painter.translate(shift);
            drawCaption(text, *m_halo);
            painter.restore();
        }
    }
    // Drawn last, so the letters cover the middle of the rim and only its outer pixels show.
    drawCaption(text, m_foreColor);
}

QRect Label::textArea(const QRect& area) const
{
    if (!wraps()) {
        return insideBorder(area);
    }
    const Window& shownIn = window();
    QRect shown(0, 0, shownIn.width().pixels().value, shownIn.height().pixels().value);
    // Walks outward through the containers that are themselves controls, narrowing the visible
    // span at each, and stops at the first that is not one.
    for (const Container* container = &this->container(); container->asControl() != nullptr;) {
        const Control& holder = *container->asControl();
        const Point at = holder.positionInWindow();
        const Point origin = container->clientOrigin();
        const int left = (at.x + origin.x).pixels().value;
        // The client origin's inset is taken off both sides: a holder at 100 pixels, 200 wide,
        // with an inset of 2 shows from 102 to 298.
        const int right = (at.x + holder.width() - origin.x).pixels().value;
        shown &= QRect(left, shown.top(), right - left, shown.height());
        container = &holder.container();
    }
    QRect inside = area;
    // Only the sides are pulled in; top and bottom stay, so a label cut off below keeps its full
    // height for layout.
    inside.setLeft(std::max(inside.left(), shown.left()));
    inside.setRight(std::min(inside.right(), shown.right()));
    return insideBorder(inside);
}

QRect Label::textBounds(const QRect& area) const
{
    return linesBounds(insideBorder(area), shownFont(area));
}

QRect Label::linesBounds(const QRect& laidOut, const Font& font) const
{
    const bool wrapped = wraps();
    const LongWords words = longWords();
    const LaidOutBounds* last = m_lastBounds ? &*m_lastBounds : nullptr;
    // Every input of the layout is compared, the rectangle too: textBounds passes the label's
    // inside while inkArea passes the narrower textArea, and one's answer must not serve the
    // other.
    if (last == nullptr || last->area != laidOut || last->caption != m_caption || last->font != font
        || last->alignment != m_alignment || last->wraps != wrapped || last->longWords != words) {
        m_lastBounds = LaidOutBounds {laidOut,
            m_caption,
            font,
            m_alignment,
            wrapped,
            words,
            forms::textBounds(laidOut, m_caption, font, m_alignment, wrapped, words)};
    }
    return m_lastBounds->bounds;
}

QRect Label::inkArea() const
{
    const QRect area = rectInWindow();
    const Font font = shownFont(area);
    const QRect lines = linesBounds(textArea(area), font);
    // Without a caption there is no ink, and the margin below must not turn an empty rectangle
    // into a small one.
    if (lines.isEmpty()) {
        return {};
    }
    // Letters may reach a little past their advance and the line's height: a quarter of the
    // font's pixel size, and the antialiased edge's pixel.
    const int reach = 1 + static_cast<int>(std::ceil(font.sizePoints * 96.0 / 72.0 / 4.0));
    // For 12 points the font is 16 pixels high, so the reach is 4 + 1 = 5 pixels on each side.
    return lines.adjusted(-reach, -reach, reach, reach).intersected(areaInWindow());
}

Font Label::shownFont(const QRect& area) const
{
    if (!m_shrinkToFit || !wraps() || m_caption.empty()) {
        return m_font;
    }
    const QRect room = textArea(area);
    // The room's size is enough, since its position does not affect the fit; moving a label
    // therefore costs no new search. The long-word rule needs no place in the key, as it is fixed
    // while shrinking is on.
    if (m_fitted && m_fitted->caption == m_caption && m_fitted->font == m_font
        && m_fitted->room == room.size()) {
        return m_fitted->shown;
    }
    // Quarter points down from the label's own size; the smallest where nothing fits.
    constexpr double kStep = 0.25;
    Font shown = m_font;
    // The next size is checked against the limit before the current one is measured. From 8
    // points, 8.0 down to 6.25 are tried and 6.0 is taken untested; a font already below 6.25
    // points stays as it is.
    while (shown.sizePoints - kStep >= kSmallestFitPoints && !linesFit(shown, room)) {
        shown.sizePoints -= kStep;
    }
    m_fitted = FittedType {m_caption, m_font, room.size(), shown};
    return shown;
}

Length Label::captionHeight(double points) const
{
    Font font = m_font;
    font.sizePoints = points;
    const QFontMetrics metrics(toQFont(font));
    const int border = m_borderStyle == BorderStyle::FixedSingle ? 2 : 0;
    // At least one pixel, so a label narrower than its margins still gives the wrapping a positive
    // width.
    const int widthPx = std::max(1, width().pixels().value - 2 * wrapMargin());
    const auto lines = static_cast<int>(
        wrapText(QString::fromStdString(m_caption), metrics, widthPx, longWords()).size());
    // An empty caption counts as one line, so the label never collapses to its border alone.
    return Pixels {std::max(lines, 1) * metrics.height() + border};
}

bool Label::linesFit(const Font& font, const QRect& area) const
{
    const QFontMetrics metrics(toQFont(font));
    const QStringList lines =
        wrapText(QString::fromStdString(m_caption), metrics, area.width(), longWords());
    // Whole line heights are counted, so a last line that would be cut even by a pixel makes the
    // type too large.
    return static_cast<int>(lines.size()) * metrics.height() <= area.height();
}

QRect Label::insideBorder(const QRect& area) const
{
    if (!wraps()) {
        return m_borderStyle == BorderStyle::FixedSingle ? area.adjusted(1, 1, -1, -1) : area;
    }
    const int margin = wrapMargin();
    // With a border, wrapped text loses 2 pixels at each side but 1 above and below: a label of
    // 100 by 40 leaves 96 by 38. captionHeight takes off and adds the same amounts, so the two
    // must change together.
    return area.adjusted(margin, margin > 0 ? 1 : 0, -margin, margin > 0 ? -1 : 0);
}

int Label::wrapMargin() const
{
    // Wrapped lines keep a pixel clear of a border: windows draw their rules over the borders
    // of their text boxes.
    return m_borderStyle == BorderStyle::FixedSingle ? 2 : 0;
}

LongWords Label::longWords() const
{
    // A caption that must fit a tight place wastes no line on a long word's start.
    return m_shrinkToFit ? LongWords::FillingTheLine : LongWords::OnALineOfTheirOwn;
}

bool Label::wraps() const
{
    // A label of fixed size breaks its caption over its width; WordWrap only tells AutoSize
    // whether to grow down rather than across.
    return m_wordWrap || !m_autoSize;
}

void Label::fitToCaption()
{
    if (!m_autoSize) {
        return;
    }
    // AutoSize grows the label to its caption: across and down, or only down when it wraps.
    if (m_wordWrap) {
        // The width stays as given; it is what the lines are broken over.
        Control::setHeight(captionHeight(m_font.sizePoints));
        return;
    }
    const QFontMetrics metrics(toQFont(m_font));
    const QString text = QString::fromStdString(m_caption);
    const int border = m_borderStyle == BorderStyle::FixedSingle ? 2 : 0;
    // The rectangle is far larger than a caption needs, so it sets no limit on the measured
    // height.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    Control::setWidth(Pixels {metrics.horizontalAdvance(text) + border});
    // The line height is the least, so an empty caption still leaves a label one line tall.
    Control::setHeight(Pixels {std::max(bounds.height(), metrics.height()) + border});
}

} // namespace corvandel::forms

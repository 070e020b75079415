// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lettering for the text pictures: the Liberation fonts and outlined text that stays readable on
// any band colour once its edges are made fully opaque or transparent for GIF.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace corvandel::assets {

// The three lettering styles of the show's total pictures, and the faces other pictures use.
enum class Lettering
{
    Sans, // Liberation Sans Bold, the "Arial" style
    Serif, // Liberation Serif Bold, the "Times" style
    SansCondensed, // Liberation Sans Bold narrowed, the "Franklin" style
    SerifItalic,
};

[[nodiscard]] QFont letteringFont(Lettering lettering, double pixelSize);

// The largest size up to pixelSize at which text fits into width x height.
[[nodiscard]] QFont fittedFont(
    Lettering lettering, const QString& text, double pixelSize, QSizeF box);

// Text filled with `fill` inside an outline of `outline` (width in pixels, 0 for none), placed in
// box by the Qt alignment flags (horizontal and vertical centre or edges).
void drawOutlinedText(QPainter& painter,
    const QRectF& box,
    int alignment,
    const QString& text,
    const QFont& font,
    const QColor& fill,
    const QColor& outline,
    double outlineWidth);

} // namespace corvandel::assets

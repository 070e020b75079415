// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing steps that several controls share when they paint themselves.

#include "forms/Colour.h"
#include "forms/Font.h"
#include "forms/Styles.h"
#include "forms/TextWrap.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <string>

namespace corvandel::forms {

inline QColor toQColor(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Text in a rectangle, aligned across and starting at the top, broken over its width as
// wrapText() breaks it when wordWrap is set.
void drawText(QPainter& painter,
    const QRect& area,
    const std::string& text,
    const Font& font,
    Colour colour,
    Alignment alignment,
    bool wordWrap);
// The same text broken over its width by `wrapped`, which keeps the lines for the next paint.
void drawText(QPainter& painter,
    const QRect& area,
    const std::string& text,
    const Font& font,
    Colour colour,
    Alignment alignment,
    WrappedLines& wrapped);

// Where drawText() puts the text's lines: the union of their bounding boxes, empty without text.
QRect textBounds(const QRect& area,
    const std::string& text,
    const Font& font,
    Alignment alignment,
    bool wordWrap,
    LongWords longWords = LongWords::OnALineOfTheirOwn);

// A plate of one colour with rounded corners just around a text's lines (`lines`, as
// textBounds() gives them), kept inside the text's rectangle `area`.
void drawPlate(QPainter& painter, const QRect& lines, const QRect& area, Colour colour);
// Where drawPlate() lays that plate.
[[nodiscard]] QRect plateAround(const QRect& lines, const QRect& area);

// A single-pixel line around the inside of a rectangle.
void drawSingleBorder(QPainter& painter, const QRect& area, Colour colour);

// The sunken two-pixel border of picture boxes and text boxes.
void drawSunkenBorder(QPainter& painter, const QRect& area);

// A raised button face with its caption centred.
void drawButtonFace(QPainter& painter, const QRect& area, Colour face, bool pressedLook);

} // namespace corvandel::forms

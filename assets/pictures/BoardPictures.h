// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve board styles, drawn at the board frame's 171 x 560 pixels: peg boards 1..6 (holes
// under the peg places), thermometer boards 7 and 8, bar boards 9..12 with their overlays.

#include "Palette.h"

#include <QImage>
#include <QPainter>

namespace corvandel::assets {

inline constexpr QSize kBoardSize {171, 560};

// Peg board `style` 1..6 for a game of 121 or 61 (whose pegs stand in the even holes); styles 1 and
// 3 take a colour family when one is given, else their plain look.
[[nodiscard]] QImage drawPegBoard(int style, int gameLength, const ColourFamily* family);

// Thermometer board 7 or 8 in a card-back colour.
[[nodiscard]] QImage drawThermometerBoard(int style, const ColourFamily& back);

// The deep plates under the players' names and points where board `style` puts them.
void drawLabelPlates(QPainter& painter, int boardStyle, const QColor& plate, const QColor& rim);

// Bar board 9..12, and the overlay laid over its two bars.
[[nodiscard]] QImage drawBarBoard(int style);
[[nodiscard]] QImage drawBarOverlay(int style);

} // namespace corvandel::assets

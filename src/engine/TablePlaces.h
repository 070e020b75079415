// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the frames and cards of the table go at each step of a game.

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/Shape.h"

#include <array>

namespace corvandel::engine {

struct TableContext;

inline constexpr std::array<int, 6> kDealtCardLefts {0, 1440, 2880, 4320, 5760, 7200};
inline constexpr std::array<int, 4> kKeptCardLefts {610, 2600, 4590, 6580};
inline constexpr std::array<int, 4> kPlayedRowLefts {2160, 3000, 3840, 4680};
inline constexpr int kPlayerCardsTop = 2150; // in the player's frame
inline constexpr int kComputerPlayedTop = 2140; // in the computer side's frame

// The deck frame's left: centred in the space left of the board.
void centreDeckFrameLeft(TableContext& context);
// Left as above; top centred in the play area (large layout) or with its bottom on the bottom of
// the computer side's hand frame.
void centreDeckFrame(TableContext& context);
// The hand frames and their colour chips, as a new match and a new deal lay them out.
void layOutHandFrames(TableContext& context);
// The hand frames back in their play positions once the start card is turned.
void handFramesToPlayPositions(TableContext& context);
// Moves the cut's highlight to the spot at (left, top), twips in the deck frame. The spots spread
// over the whole fanned-deck picture, whose cards fill only its middle: each spot is drawn at its
// place in the box of the fan's cards, so that the highlight always lies on a card.
void moveCutHighlight(forms::Shape& highlight, int left, int top);
// Every card image of both hands at its place for a deal.
void placeCardsForDeal(TableContext& context);
// A side's row of laid cards after its n-th card (1..4): slots 1..n, centred as they grow.
void layOutPlayedRow(forms::ControlArray<forms::Image>& row, int cardsLaid);

} // namespace corvandel::engine

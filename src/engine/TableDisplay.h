// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Display steps that several steps of a game share: card backs, deck piles, the show's labels,
// the count digits, and the cards of the hands as the rules read them.

#include "common/Card.h"
#include "common/Side.h"

#include <QRect>

#include <array>
#include <vector>

namespace corvandel::windows {
struct Form1Table;
} // namespace corvandel::windows

namespace corvandel::engine {

struct TableContext;

// Every back shown on the table takes the card back in use.
void showCardBacks(TableContext& context);
// The deck pile beside the dealer's hand; the other side's pile is left as it is.
void showDeckPile(TableContext& context, common::Side dealer);
void hideDeckPiles(TableContext& context);
// The breakdown labels of the show and the message line, back to zero.
void resetShowLabels(TableContext& context);
// The play's count digits in the score details, whole and in front of the labels: one digit at
// 720, or two at 120 and 1320 (twips).
void showCountDigits(TableContext& context, int count);
// The score details' labels whose lines cross a shown count digit read on a halo of the end
// opposite their letters; the others lose theirs.
void haloWhereDigitsShow(windows::Form1Table& table);
// The corner indices (rank and suit, top left and bottom right) of the cards shown in the
// player's frame, the deck pile's included, in the window's pixels.
[[nodiscard]] std::vector<QRect> playerCardIndices(windows::Form1Table& table);
// The prompt over the player's cards, moved up or down the least from where it stands so that its
// plate covers no card's corner index nor the Discard or DEAL button; where no place in the frame
// is clear it stays.
void placePromptClearOfCards(windows::Form1Table& table);
// The card of a hand slot, from its rank and suit word.
common::Card playerCard(const TableContext& context, int slot);
common::Card computerCard(const TableContext& context, int slot);
common::Card cribCard(const TableContext& context, int slot);
common::Card startCard(const TableContext& context);
std::array<common::CardValue, 4> playerValues(const TableContext& context);
std::array<common::CardValue, 4> computerValues(const TableContext& context);
// The four kept cards of a side with the start card, counted silently for the computer's play.
int silentCountOfComputerHand(const TableContext& context);

} // namespace corvandel::engine

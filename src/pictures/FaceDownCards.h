// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new card back reaches the cards that lie face down, and only them: between games the cards of
// the last show and the start card stay face up on the table, whatever back is chosen then.

#include "forms/Picture.h"

#include <span>
#include <vector>

namespace corvandel::forms {
class Image;
} // namespace corvandel::forms

namespace corvandel::windows {
struct Form1Options;
struct Form1Table;
} // namespace corvandel::windows

namespace corvandel::pictures {

// The places on the table where a card may lie face down, the crib's deck aside: the player's and
// the computer's decks, the computer's six dealt cards and the four each hand keeps.
[[nodiscard]] std::vector<forms::Image*> cardPlacesOutsideTheCrib(windows::Form1Table& table);

// Gives `back` to each of `cards` that shows a card back of the game window's choice
// (`imgCardBack`, the player's own included) or nothing yet; a card showing its face keeps it.
void giveBackToFaceDownCards(std::span<forms::Image* const> cards,
    const windows::Form1Options& options,
    const forms::PicturePtr& back);

} // namespace corvandel::pictures

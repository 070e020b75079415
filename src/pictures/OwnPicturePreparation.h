// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prepares the player's picture file for a target of the chooser. A background is scaled down to
// fit its target when it is larger, then tiled from the top-left corner to fill it; a card back
// is stretched to a card and fanned into the two crib piles and the deck the player cuts from.
// Pictures are decoded straight at the size they are used at.

#include "common/Result.h"
#include "forms/Picture.h"
#include "forms/Units.h"

#include <functional>
#include <string>

namespace corvandel::pictures {

// Repeats a tile over a surface of a size, as a new picture.
using TileOver = std::function<forms::PicturePtr(const forms::Picture& tile, forms::Size target)>;

[[nodiscard]] common::Result<forms::PicturePtr> prepareBackground(
    const std::string& path, forms::Size target, const TileOver& tileOver);

struct OwnCardBack
{
    forms::PicturePtr back; // a card, 92 x 130 pixels
    forms::PicturePtr twoCardPile; // the crib pile of the first two throws
    forms::PicturePtr fourCardPile; // the crib pile of all four
    forms::PicturePtr fannedDeck; // the deck of the cuts
};

[[nodiscard]] common::Result<OwnCardBack> prepareCardBack(const std::string& path);

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the pictures made of several card backs: a crib pile, the back repeated at its natural
// size at a few lefts on a clear surface as high as the card; and the fanned deck the player cuts
// from, the same fan as the built-in backs' so that an own back looks like them.

#include "forms/Picture.h"
#include "forms/Units.h"

#include <span>

namespace corvandel::pictures {

[[nodiscard]] forms::PicturePtr drawCribPile(
    const forms::Picture& back, forms::Length width, std::span<const forms::Length> lefts);

// Five small backs fanned about a point below the picture, on a clear 92 x 129 surface.
[[nodiscard]] forms::PicturePtr drawFannedDeck(const forms::Picture& back);

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a crib pile from a card back: the back repeated at its natural size at a few lefts on a
// clear surface as high as the card, as a new picture.

#include "forms/Picture.h"
#include "forms/Units.h"

#include <span>

namespace corvandel::pictures {

[[nodiscard]] forms::PicturePtr drawCribPile(
    const forms::Picture& back, forms::Length width, std::span<const forms::Length> lefts);

} // namespace corvandel::pictures

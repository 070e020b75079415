// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deep plates under texts that lie on a striped picture: a copy of the picture with a dark,
// barely see-through plate under each text, so that no bright streak of the picture runs through
// a letter while the picture still shows around the texts.

#include "forms/Picture.h"

#include <span>

namespace corvandel::forms {

class Control;
class Image;

// A copy of `ground`'s picture with one plate under each of `texts` (their rectangles with a
// small margin, overlapping plates merged); the picture itself when it shows none. All the
// controls are of one window.
[[nodiscard]] PicturePtr withPlatesUnder(
    const Image& ground, std::span<const Control* const> texts);

} // namespace corvandel::forms

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band of colour under the show's totals and the winner's words: the skin's highlight shade,
// deepened in its own hue until the pictures' light letters read on it by themselves, not only
// through the dark outline around them.

#include "forms/Colour.h"
#include "forms/Picture.h"

#include <initializer_list>

namespace corvandel::engine {

// `shade`, or its least mix towards black on which the letters of each of `lettering` (their
// light body, the lightest tenth of their painted pixels) reach the contrast that small bold type
// aims at; `shade` itself where no picture shows a letter.
[[nodiscard]] forms::Colour bandUnderLettering(
    forms::Colour shade, std::initializer_list<forms::PicturePtr> lettering);

} // namespace corvandel::engine

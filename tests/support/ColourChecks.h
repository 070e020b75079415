// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of the colours that texts show: the colour a table gives, or the colour that stands in
// for it where it would not read on its ground.

#include "forms/Colour.h"

#include <ostream>

namespace corvandel::forms {

// GoogleTest prints colours as RGB(r, g, b).
void PrintTo(const Colour& colour, std::ostream* out);

} // namespace corvandel::forms

namespace corvandel::testing {

// `wanted` itself, or `wanted` mixed some way, short of the end, towards black or towards white:
// the colour nearest to it that reads where it does not.
[[nodiscard]] bool showsOrStandsIn(forms::Colour shown, forms::Colour wanted);

} // namespace corvandel::testing

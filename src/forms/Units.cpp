// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Units.h"

#include <cfenv>
#include <cmath>

namespace corvandel::forms {

// Makes computed lengths whole and turns twips into pixels, putting the caller's floating-point
// rounding mode back afterwards.
int makeWhole(double value, Rounding rounding)
{
    if (rounding == Rounding::DropFraction) {
        return static_cast<int>(std::trunc(value));
    }
    // The default floating-point environment rounds to nearest, ties to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double whole = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(whole);
}

Pixels toPixels(Twips twips, Rounding rounding)
{
    // Whole pixels need no rounding: 30 twips are 2. Otherwise 40 twips, 2.67 pixels, give 3, or 2
    // with DropFraction.
    if (twips.value % kTwipsPerPixel == 0) {
        return Pixels {twips.value / kTwipsPerPixel};
    }
    return Pixels::fromDouble(static_cast<double>(twips.value) / kTwipsPerPixel, rounding);
}

} // namespace corvandel::forms

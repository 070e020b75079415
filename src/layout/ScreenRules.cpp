// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ScreenRules.h"

namespace corvandel::layout {

using forms::Pixels;

// Pure arithmetic on sizes: the callers measure the screen, store the returned facts and pass them
// or the sizes back in for the play area and the centring.
ScreenFacts screenFactsAtStart(Pixels width, Pixels height)
{
    return ScreenFacts {.LargeLayout = width.value > 1023 && height.value > 767,
        .ScreenHasMargin = !(height.value < 601 || height.value == 768)};
}

ScreenFacts screenFactsOnResize(Pixels height)
{
    return ScreenFacts {.LargeLayout = height.value >= 768,
        .ScreenHasMargin = !(height.value == 600 || height.value == 768)};
}

forms::Size playAreaSize(bool largeLayout)
{
    return largeLayout ? forms::Size {Pixels {1024}, Pixels {768}}
                       : forms::Size {Pixels {800}, Pixels {600}};
}

Pixels centredOffset(forms::Length outer, forms::Length inner)
{
    // Keeps the offset from going negative, which would push the top left corner out of view.
    if (outer <= inner) {
        return Pixels {0};
    }
    // Halves and converts to pixels in one division, so rounding happens once: 1366 around 1024
    // gives 342 / 2 = 171.
    return Pixels::fromDouble((outer - inner).twips().value / (2.0 * forms::kTwipsPerPixel));
}

forms::Twips centredOffsetTwips(forms::Length outer, forms::Length inner)
{
    if (outer <= inner) {
        return forms::Twips {0};
    }
    return forms::Twips::fromDouble((outer - inner).twips().value / 2.0);
}

bool screenLargeEnough(Pixels width, Pixels height)
{
    return width.value >= 800 && height.value >= 600;
}

} // namespace corvandel::layout

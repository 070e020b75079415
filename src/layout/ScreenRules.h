// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen's size decides: the play area's size (`LargeLayout`), whether the backdrop
// shows around it (`ScreenHasMargin`), and how a smaller thing is centred in a larger one.

#include "forms/Units.h"

namespace corvandel::layout {

struct ScreenFacts
{
    bool LargeLayout = false;
    bool ScreenHasMargin = false;
    bool operator==(const ScreenFacts&) const = default;
};

// The rule of the start-up measure: large when over 1023 wide and over 767 high; no margin
// under 601 or at exactly 768 pixels high.
[[nodiscard]] ScreenFacts screenFactsAtStart(forms::Pixels width, forms::Pixels height);

// The rule of `EcranResize`, by the height alone: large from 768 up; no margin at exactly 600 or
// exactly 768.
[[nodiscard]] ScreenFacts screenFactsOnResize(forms::Pixels height);

// The play area of a layout: 1024 x 768 or 800 x 600 pixels.
[[nodiscard]] forms::Size playAreaSize(bool largeLayout);

// The offset that centres `inner` in `outer`: half the difference to the nearest whole pixel,
// or 0 when `inner` does not fit.
[[nodiscard]] forms::Pixels centredOffset(forms::Length outer, forms::Length inner);

// The same in twips, for windows placed on the screen.
[[nodiscard]] forms::Twips centredOffsetTwips(forms::Length outer, forms::Length inner);

// Whether the screen is at least 800 x 600, so the game title fits the title line.
[[nodiscard]] bool screenLargeEnough(forms::Pixels width, forms::Pixels height);

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text colour reads on its ground, by the WCAG 2 measure: relative luminance, the
// contrast ratio of two colours, the ratio a text needs by its size, and the colour nearest to a
// text colour that reaches that ratio on a given ground.

#include "forms/Colour.h"
#include "forms/Font.h"

#include <optional>

namespace corvandel::forms {

// `from` moved `share` (0..1) of the way to `to`, channel by channel.
[[nodiscard]] Colour mixedColour(Colour from, Colour to, double share);
// 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(Colour colour);
// From 1 (the same luminance) to 21 (black and white).
[[nodiscard]] double contrastRatio(Colour first, Colour second);
// 14 points bold or 18 points and larger count as large text.
[[nodiscard]] bool isLargeText(const Font& font);
// 3 for large text, 4.5 for the rest.
[[nodiscard]] double neededContrast(const Font& font);
// What a text's colour aims at, clear of what its size needs: antialiased small type shows
// paler than its colour (11 pixel type loses about a third of its contrast), so a colour at the
// bare threshold reads dim. 7.5 for small text, 8.5 for regular type under 9 points, whose
// one-pixel strokes are mostly antialiased, 4.5 for large text.
[[nodiscard]] double aimedContrast(const Font& font);
[[nodiscard]] bool readsOn(Colour text, Colour ground, const Font& font);
// `text` itself when it reads on `ground`; otherwise the colour closest to it (mixed towards
// black or towards white, whichever changes it less) that does.
[[nodiscard]] Colour nearestReadable(Colour text, Colour ground, const Font& font);
// The same for a contrast of `needed`.
[[nodiscard]] Colour nearestReadable(Colour text, Colour ground, double needed);
// Whether `text` lies on the same side of `ground` as `end` (black or white: darker or lighter)
// and reaches `needed` on it.
[[nodiscard]] bool readsFromSideOf(Colour text, Colour end, Colour ground, double needed);
// The least mix of `text` towards `end` (black or white) that reaches `needed` on `ground` from
// the end's side; none when even `end` does not.
[[nodiscard]] std::optional<Colour> mixToRead(
    Colour text, Colour end, Colour ground, double needed);

} // namespace corvandel::forms

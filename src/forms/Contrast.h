// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text colour reads on its ground, by the WCAG 2 measure: relative luminance, the
// contrast ratio of two colours, the ratio a text needs by its size, and the colour nearest to a
// text colour that reaches that ratio on a given ground.

#include "forms/Colour.h"
#include "forms/Font.h"

#include <optional>

namespace corvandel::forms {

// 0 for black to 1 for white.
[[nodiscard]] double relativeLuminance(Colour colour);
// From 1 (the same luminance) to 21 (black and white).
[[nodiscard]] double contrastRatio(Colour first, Colour second);
// 14 points bold or 18 points and larger count as large text.
[[nodiscard]] bool isLargeText(const Font& font);
// 3 for large text, 4.5 for the rest.
[[nodiscard]] double neededContrast(const Font& font);
[[nodiscard]] bool readsOn(Colour text, Colour ground, const Font& font);
// `text` itself when it reads on `ground`; otherwise the colour closest to it (mixed towards
// black or towards white, whichever changes it less) that does.
[[nodiscard]] Colour nearestReadable(Colour text, Colour ground, const Font& font);
// The same for a contrast of `needed`.
[[nodiscard]] Colour nearestReadable(Colour text, Colour ground, double needed);
// The least mix of `text` towards `end` (black or white) that reaches `needed` on `ground`; none
// when even `end` does not.
[[nodiscard]] std::optional<Colour> mixToRead(
    Colour text, Colour end, Colour ground, double needed);

} // namespace corvandel::forms

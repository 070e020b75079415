// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measures the own-picture chooser works out, in twips: the preview fitted into its frame,
// a picture scaled down to fit its target, and the size label's digits.

#include "forms/Units.h"

#include <cstdint>
#include <string>

namespace corvandel::pictures {

struct PreviewFit
{
    forms::Rect place;
    // Whether the preview is stretched to `place` rather than shown at its natural size.
    bool stretch = false;

    bool operator==(const PreviewFit&) const = default;
};

// A picture smaller than the frame keeps its natural size; a larger one is made as high as the
// frame, or as wide when it would then be wider, keeping its proportions. Centred in the frame.
[[nodiscard]] PreviewFit fitPreview(forms::Size natural, forms::Rect frame);

// The picture's size scaled down by the smaller of its two ratios to the target, when it is
// larger than the target either way; else its own size. No side becomes less than a pixel.
[[nodiscard]] forms::Size scaledToFit(forms::Size picture, forms::Size target);

// A file length in decimal, its digits grouped in threes with commas when it has 4 to 9 of
// them ("1,034,567"); shorter and longer lengths have no commas.
[[nodiscard]] std::string groupedFileLength(std::int64_t length);

} // namespace corvandel::pictures

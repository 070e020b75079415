// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A striped or bright picture seen through frosted, tinted glass: its fine detail smoothed away
// and one even layer of a deep shade of its own colour over the whole of it, just thick enough
// that light text reads anywhere on it. Its colours and broad shapes still show; texts need no
// plates of their own.

#include "forms/Picture.h"

namespace corvandel::forms {

struct FrostedGlass
{
    // The size of the detail the frost smooths away, in the picture's pixels.
    int frostPx;
    // How dark the glass must make the picture: the most relative luminance its middle pixel,
    // and the pixel a tenth of the way in from its brightest, may keep.
    double middleLuminance;
    double brightLuminance;
};

// `picture` behind `glass`, tinted no thicker than it takes; none for none.
[[nodiscard]] PicturePtr behindFrostedGlass(const PicturePtr& picture, FrostedGlass glass);

} // namespace corvandel::forms

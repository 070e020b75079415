// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glow of the picture buttons: the style and still picture of a colour set, the glow frames
// of each style's family, and one step of the animation.

#include "pictures/ColourSet.h"

#include <optional>
#include <string_view>

namespace corvandel::pictures {

struct GlowStyle
{
    // The `ImgBtnz` element of the still button picture.
    int ButtonGlowBase = 0;
    // "BluFA", "GoldUp", "PinkDwnUp", ...
    std::string_view ButtonGlowStyle;
    bool operator==(const GlowStyle&) const = default;
};

enum class GlowLoop
{
    Rising,
    Falling,
    BackAndForth,
};

// The frames lo..hi of a style and how it walks them.
struct GlowFamily
{
    int lo = 0;
    int hi = 0;
    GlowLoop loop = GlowLoop::Rising;
    bool operator==(const GlowFamily&) const = default;
};

// The glow of a colour set for a draw 1..6.
[[nodiscard]] GlowStyle glowStyleOf(ColourSet set, int draw);
// The family of a style written exactly so; nothing for "", "NA" or any other word.
[[nodiscard]] std::optional<GlowFamily> glowFamilyOf(std::string_view GlowMode);

struct GlowStep
{
    // The `ImgBtnz` element to draw now; nothing when the mode names no family.
    std::optional<int> frame;
    // `GlowFrame` and `GlowDirection` (0 rising, -1 falling) for the next tick.
    int GlowFrame = 0;
    int GlowDirection = 0;
    bool operator==(const GlowStep&) const = default;
};

// One tick of the animation from the frame and direction the last one left.
[[nodiscard]] GlowStep glowTick(std::string_view GlowMode, int GlowFrame, int GlowDirection);

} // namespace corvandel::pictures

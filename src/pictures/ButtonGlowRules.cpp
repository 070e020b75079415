// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ButtonGlowRules.h"

#include <algorithm>
#include <array>

namespace corvandel::pictures {

namespace {

using enum ColourSet;
using enum GlowLoop;

// Looks up how a picture button glows and works out the animation one tick at a time, from
// constant tables and without any state of its own. A colour set and a draw give a still picture
// and a style word; the style word then finds its frames lo..hi and the way to walk them. The
// frame and direction that one tick returns must be passed to the next.
struct SetGlow
{
    ColourSet set;
    // By the draw 1..6.
    std::array<int, 6> bases;
    std::array<std::string_view, 6> styles;
};

// The rows stand in the order of the ColourSet enumerators, because glowStyleOf indexes with the
// enum value and does not look at set. Blue alone has two still pictures: draws 1 to 3 give 2 with
// the Blu styles, draws 4 to 6 give 34 with the Blu2 styles.
constexpr std::array<SetGlow, 7> kSetGlows {{
    {Blue,
        {2, 2, 2, 34, 34, 34},
        {"BluFA", "BluUpFA", "BluDwnUpFA", "Blu2UpFA", "Blu2FA", "Blu2DwnUpFA"}},
    {Gold,
        {39, 39, 39, 39, 39, 39},
        {"GoldFA", "GoldUp", "GoldDwnUp", "GoldUp", "GoldFA", "GoldDwnUp"}},
    {Green,
        {44, 44, 44, 44, 44, 44},
        {"GreenFA", "GreenDwnUp", "GreenFA", "GreenUp", "GreenUp", "GreenDwnUp"}},
    {Orange,
        {49, 49, 49, 49, 49, 49},
        {"OrangeUp", "OrangeFA", "OrangeFA", "OrangeDwnUp", "OrangeUp", "OrangeDwnUp"}},
    {Pink,
        {54, 54, 54, 54, 54, 54},
        {"PinkDwnUp", "PinkUp", "PinkFA", "PinkFA", "PinkUp", "PinkDwnUp"}},
    {Purple,
        {59, 59, 59, 59, 59, 59},
        {"PurpleUp", "PurpleFA", "PurpleUp", "PurpleDwnUp", "PurpleFA", "PurpleDwnUp"}},
    {White,
        {64, 64, 64, 64, 64, 64},
        {"WhiteUp", "WhiteUp", "WhiteFA", "WhiteDwnUp", "WhiteDwnUp", "WhiteFA"}},
}};

struct StyleFamily
{
    std::string_view style;
    GlowFamily family;
};

constexpr std::array<StyleFamily, 24> kFamilies {{
    {"BluFA", {6, 9, Rising}},
    {"BluUpFA", {6, 9, Falling}},
    {"BluDwnUpFA", {6, 9, BackAndForth}},
    {"Blu2FA", {35, 38, Rising}},
    {"Blu2UpFA", {35, 38, Falling}},
    {"Blu2DwnUpFA", {35, 38, BackAndForth}},
    {"GoldFA", {40, 43, Rising}},
    {"GoldUp", {40, 43, Falling}},
    {"GoldDwnUp", {40, 43, BackAndForth}},
    {"GreenFA", {45, 48, Rising}},
    {"GreenUp", {45, 48, Falling}},
    {"GreenDwnUp", {45, 48, BackAndForth}},
    {"OrangeFA", {50, 53, Rising}},
    {"OrangeUp", {50, 53, Falling}},
    {"OrangeDwnUp", {50, 53, BackAndForth}},
    {"PinkFA", {55, 58, Rising}},
    {"PinkUp", {55, 58, Falling}},
    {"PinkDwnUp", {55, 58, BackAndForth}},
    {"PurpleFA", {60, 63, Rising}},
    {"PurpleUp", {60, 63, Falling}},
    {"PurpleDwnUp", {60, 63, BackAndForth}},
    {"WhiteFA", {65, 68, Rising}},
    {"WhiteUp", {65, 68, Falling}},
    {"WhiteDwnUp", {65, 68, BackAndForth}},
}};

constexpr int kFalling = -1;

} // namespace

GlowStyle glowStyleOf(ColourSet set, int draw)
{
    const SetGlow& glow = kSetGlows[static_cast<std::size_t>(set)];
    // A draw outside 1..6 is pulled to the nearest end, so 0 reads the first entry and 9 the last.
    const auto index = static_cast<std::size_t>(std::clamp(draw, 1, 6) - 1);
    return GlowStyle {glow.bases[index], glow.styles[index]};
}

std::optional<GlowFamily> glowFamilyOf(std::string_view GlowMode)
{
    const auto found = std::ranges::find(kFamilies, GlowMode, &StyleFamily::style);
    if (found == kFamilies.end()) {
        return std::nullopt;
    }
    return found->family;
}

GlowStep glowTick(std::string_view GlowMode, int GlowFrame, int GlowDirection)
{
    GlowStep step {std::nullopt, GlowFrame, GlowDirection};
    // Restarting at 0 here also keeps a mode without a family from counting up without end.
    if (GlowMode.empty() || GlowMode == "NA" || step.GlowFrame > 500 || step.GlowFrame < 0) {
        step.GlowFrame = 0;
        step.GlowDirection = 0;
    }
    const std::optional<GlowFamily> family = glowFamilyOf(GlowMode);
    if (family) {
        // Frame 0 lies below the lo of every family, so a fresh start is outside and enters at the
        // loop's first frame.
        const bool outside = step.GlowFrame < family->lo || step.GlowFrame > family->hi;
        switch (family->loop) {
        case Rising:
            if (outside) {
                step.GlowFrame = family->lo;
                step.GlowDirection = 0;
            }
            break;
        // From 0, BluUpFA jumps to 9 and walks 9, 8, 7, 6; the step to 5 is outside and starts
        // again at 9.
        case Falling:
            if (outside) {
                step.GlowFrame = family->hi;
                step.GlowDirection = kFalling;
            }
            break;
        // Each end is drawn twice, since the step past it is pulled back and the direction turned:
        // BluDwnUpFA draws 6, 7, 8, 9, 9, 8, 7, 6, 6, 7.
        case BackAndForth:
            if (step.GlowFrame < family->lo) {
                step.GlowFrame = family->lo;
                step.GlowDirection = 0;
            } else if (step.GlowFrame > family->hi) {
                step.GlowFrame = family->hi;
                step.GlowDirection = kFalling;
            }
            break;
        }
        step.frame = step.GlowFrame;
    }
    // This may step out of the family's range; the next tick corrects it before drawing.
    step.GlowFrame += step.GlowDirection == kFalling ? -1 : 1;
    return step;
}

} // namespace corvandel::pictures

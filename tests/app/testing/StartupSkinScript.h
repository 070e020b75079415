// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up skin of a chosen colour set and picks, scripted into a launch's draws, and the
// moments of the launch around it.

#include "pictures/ColourSet.h"
#include "pictures/ColourSetTables.h"
#include "pictures/StartupSkinTables.h"
#include "shell/Music.h"
#include "support/TestApp.h"

#include <chrono>
#include <cstddef>

namespace corvandel::testing {

// Just before the set-up timer's fifth tick, which draws the start-up skin.
inline constexpr std::chrono::milliseconds kBeforeStartupSkin {17000};
// Just before its seventh, which hides the splash.
inline constexpr std::chrono::milliseconds kSplashLastShown {20400};

// Scripts the first draws of the start-up skin, which the set-up timer's fifth tick makes: the
// music's and the colour set's; the skin's picks stay to chance.
inline void scriptStartupColourSet(TestApp& game, pictures::ColourSet set)
{
    // The start-up skin starts the music first, which shuffles its two playlists.
    for (const std::size_t tunes : {shell::InGameTracks().size(), shell::IdleTracks().size()}) {
        for (int slot = 1; slot <= 8; ++slot) {
            game.random().pushRoll(slot, static_cast<int>(tunes));
        }
    }
    for (int draw = 1; draw <= 116; ++draw) {
        if (pictures::startupColourSetOfDraw(draw) == set) {
            game.random().pushRoll(draw, 116);
            break;
        }
    }
}

// Scripts the draws of the start-up skin of a set and picks.
inline void scriptStartupSkin(
    TestApp& game, pictures::ColourSet set, const pictures::SkinVariantPicks& picks)
{
    scriptStartupColourSet(game, set);
    const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
    game.random().pushRoll(picks.BarVariant, ranges.BarVariant);
    game.random().pushRoll(picks.ButtonVariant, ranges.ButtonVariant);
    game.random().pushRoll(picks.TubeVariant, ranges.TubeVariant);
    game.random().pushRoll(picks.VelourVariant, ranges.VelourVariant);
}

} // namespace corvandel::testing

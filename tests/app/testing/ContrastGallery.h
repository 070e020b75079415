// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the start window, the game window, the statistics, the lobby and the updater as a
// player meets them in the skins of one colour set: the game launched with each of the set's bar,
// button and velour picks, at 1024 x 768 and 800 x 600, each window opened in the states that show
// its texts (the menu, the crib options with every board and every panel style, the prompt's
// pulse, the quit countdown, the lobby's request panel, the updater on each backdrop). Each text
// the window paints is read: its colour and the median of what lies behind it.

#include "pictures/ColourSet.h"
#include "support/TextGround.h"

#include <string>
#include <vector>

namespace corvandel::testing {

struct TextReading
{
    // Which launch and state of the window, for people.
    std::string look;
    // "Start", "Game", "Statistics", "Lobby", "Updater".
    std::string window;
    // The control's name; the elements of a control array share it.
    std::string control;
    TextGround ground;
};

[[nodiscard]] std::vector<TextReading> readTextsOfColourSet(pictures::ColourSet set);

} // namespace corvandel::testing

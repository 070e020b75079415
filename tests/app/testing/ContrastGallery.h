// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the splash, the start window, the game window, the statistics, the lobby, the
// updater, the about box and the own-picture chooser as a player meets them in the skins of one
// colour set: the splash in each of its colours while the game loads, and the game launched with
// each of the set's bar, button and velour picks, alternately at 1024 x 768 and 800 x 600. Every
// launch reads the start window, the menu, the crib options, the texts of a moment of the game,
// the updater on its tubes and its velour, the about box and the chooser; the first launch of each
// layout also reads every board, the statistics, the quit countdown, the lobby with its request
// panel, a game until the show, and the updater on its other backdrops; the very first, every
// panel style. Each text the window paints is read: its colour and the median of what lies behind
// it.

#include "app/testing/TextReader.h"
#include "pictures/ColourSet.h"

#include <vector>

namespace corvandel::testing {

[[nodiscard]] std::vector<TextReading> readTextsOfColourSet(pictures::ColourSet set);

} // namespace corvandel::testing

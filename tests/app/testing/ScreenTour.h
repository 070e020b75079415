// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's tour of the screens in one colour set, at 1024 x 768 in English: the start window,
// the empty table, the statistics, the about box, the instructions, the own-picture chooser, the
// updater and the lobby as the menu opens them, then a game of 61 points played through the
// table from BEGIN to its winner and Once More. Every text the windows paint is read at each step
// of the tour; the captions beside the cards in the play again whenever a card comes down.

#include "app/testing/TextReader.h"
#include "pictures/ColourSet.h"

#include <vector>

namespace corvandel::testing {

// The readings' looks are the steps' names.
[[nodiscard]] std::vector<TextReading> tourTheScreens(pictures::ColourSet set);

} // namespace corvandel::testing

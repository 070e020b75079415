// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side windows as the game window's menu opens them, read whole by a text reader and closed
// again: the statistics, the about box, the own-picture chooser, the instructions, the lobby and
// the updater.

namespace corvandel::testing {

class TestApp;
class TextReader;

void readStatistics(TextReader& reader, TestApp& game);
// The about box with each of its two credits, the links at rest; it closes by itself.
void readAbout(TextReader& reader, TestApp& game);
// With the numbers a picture picked from the folder shows.
void readChooser(TextReader& reader, TestApp& game);
// Each of the three pages.
void readInstructions(TextReader& reader, TestApp& game);
// The lobby, its boxes while edited and its request panel in the layouts of an incoming request,
// an accepted request and a lost link during a game.
void readLobby(TextReader& reader, TestApp& game);
// On its velour and one of its tubes, or on every backdrop; each also while downloading.
void readUpdater(TextReader& reader, TestApp& game, bool everyBackdrop);

} // namespace corvandel::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's own values under their given names: the start-up sequence's words and counters,
// the screen height measured at start, the language and the game settings restored at start.
// Flags the game stores as -1/0 are bools here. The screen measures and the main window's mode
// belong to the table layout.

#include <string>

namespace corvandel::shell {

struct ShellState
{
    // Set by the panel window's load.
    std::string ProgramVersion;
    std::string LocalComputerName;

    // The screen height in pixels measured at start; the start window's 600-pixel tests use it.
    int StartHeightPx = 0;

    // The staged loading and the set-up timer.
    int StagedLoadTicks = 0;
    int SetupTicks = 0;
    // "", "SetupLoading", "Done", "Completed".
    std::string StartupStage;
    // "", "PrepareCrib" while the start-up skin is built, "CribGameLoaded" once start-up is over.
    std::string StartupState;
    // "Done" once the splash was hidden.
    std::string SplashHidden;
    // "Done" once the start-up skin was drawn.
    std::string StartupSkinDone;
    // "LoadingGame" once the colour set was first applied.
    std::string LoadingGameMarker;
    // "Loading Twice" when another copy runs; "Unload" once the set-up timer began to quit.
    std::string SecondInstanceMarker;
    // The about box's credits word; "done" once the splash is laid out.
    std::string CreditsState;
    // Whether this copy holds the single-instance lock; a second copy touches no shared file.
    bool holdsSingleInstance = false;

    bool LanguageIsFrench = false;

    // Game settings, restored at start and changed in the options panel.
    bool SpeedGame = false; // a game of 61
    bool SkunkOn = true;
    bool MarathonOn = false;
    int MarathonLength = 1; // 1..10
    int BoardStyle = 0; // 1..12 once drawn
    std::string CardPackName; // "DECKONE" .. "DECKFOUR"

    // "QuitAll" from the start of the quit on.
    std::string QuitAllFlag;
};

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LoadStartupSettings, the last step of the main window's load: restores the language, the game
// length with its skunk rule, the marathon and the statistics from the statistics file, notes a
// second running copy, draws a board and a card pack, lays the decorative crib, arms the set-up
// timer and applies the captions.

#include <filesystem>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::shell {

class LanguageCaptions;
class StartupEngine;
class StartupPictures;
struct ShellState;

class StartupSettings
{
public:
    struct Services
    {
        platform::Random& random;
        StartupPictures& pictures;
        StartupEngine& engine;
        LanguageCaptions& captions;
    };

    StartupSettings(ShellState& state,
        windows::Form1& form1,
        windows::Form2& form2,
        std::filesystem::path dataFolder,
        Services services);
    StartupSettings(const StartupSettings&) = delete;
    StartupSettings& operator=(const StartupSettings&) = delete;

    // A second copy (one that does not hold the single-instance lock) reads and writes no file:
    // it keeps the defaults, only notes itself and arms the timer that quits it.
    void LoadStartupSettings();

private:
    void restoreRecord();
    void showGameLength();
    void circleMarathonLength();
    void drawBoard();
    void drawCardPack();
    void layDecorativeCrib();

    ShellState& m_state;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
    std::filesystem::path m_dataFolder;
    Services m_services;
};

} // namespace corvandel::shell

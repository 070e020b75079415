// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics screen: the options menu's "Statistics" shows the last twelve won games and
// the win and skunk totals in the panel window, modally and centred over the player's hand,
// until its close box hides it.

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::shell {

class PanelScreenServices;
class SoundEffects;
struct ShellState;
struct UtilitiesState;

class StatisticsScreen
{
public:
    StatisticsScreen(const ShellState& state,
        windows::Form1& form1,
        windows::Form2& form2,
        PanelScreenServices& services,
        platform::Random& random,
        UtilitiesState& utilities,
        SoundEffects& sounds);
    StatisticsScreen(const StatisticsScreen&) = delete;
    StatisticsScreen& operator=(const StatisticsScreen&) = delete;
    ~StatisticsScreen();

private:
    void LblHighScores_Click();
    void loadBoardPictures();
    void writeStatistics();
    void drawSuitPicture();
    void ImgHideScores_Click();
    void showCloseBox(bool hover);
    void playSound(const char* name);

    const ShellState& m_state;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
    PanelScreenServices& m_services;
    platform::Random& m_random;
    UtilitiesState& m_utilities;
    SoundEffects& m_sounds;
};

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crib-options panel, where the next game is set up between games: its opening (refused
// while a game runs) and closing, and the game length, skunk rule and marathon length.

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;
class SoundEffects;
struct ShellState;
struct UtilitiesState;

class CribOptionsPanel
{
public:
    CribOptionsPanel(ShellState& state,
        windows::Form1& form1,
        OptionsServices& services,
        UtilitiesState& utilities,
        SoundEffects& sounds);
    CribOptionsPanel(const CribOptionsPanel&) = delete;
    CribOptionsPanel& operator=(const CribOptionsPanel&) = delete;
    ~CribOptionsPanel();

    // BEGIN's part: the game options stay as they are until the panel opens again.
    void lockGameOptions();
    void hideCribOptions();
    void setCribOptionsEnabled(bool enabled);
    // Shows the settings read at start: the game length and skunk rule in bold, the length on the
    // table, the marathon length ringed and the chosen pack in bold.
    void showSettings();

private:
    void LblShowCribOptions_Click();
    void ImgHideCribOptions_Click();
    void LblSpeedGameYN_Click(int index);
    void LblSkunkYN_Click(int index);
    void LblColorNumero_Click(int length);
    void showGameLength();
    void ringMarathonLength(int length);
    void boldGameLength(bool speedGame);
    void playSound(const char* name);

    ShellState& m_state;
    windows::Form1& m_form1;
    OptionsServices& m_services;
    UtilitiesState& m_utilities;
    SoundEffects& m_sounds;
};

} // namespace corvandel::shell

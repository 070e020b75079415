// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu that the label "Options" drops down over the play area: eight entries, the
// last ("Cancel Game") only while a game runs, rebuilt at every opening.

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;
class SoundEffects;
struct UtilitiesState;

class OptionsMenu
{
public:
    OptionsMenu(windows::Form1& form1,
        OptionsServices& services,
        UtilitiesState& utilities,
        SoundEffects& sounds);
    OptionsMenu(const OptionsMenu&) = delete;
    OptionsMenu& operator=(const OptionsMenu&) = delete;
    ~OptionsMenu();

    // Hides the menu and unbolds its cancel entry, as a match's start or cancel leaves it.
    void closeOptionsMenu();

private:
    void LblMainOps_Click();
    void openMenu();
    void ImgHideOptions_Click();
    void ImgHideOptions_MouseMove();
    void LabelBckColor2_MouseMove();

    windows::Form1& m_form1;
    OptionsServices& m_services;
    UtilitiesState& m_utilities;
    SoundEffects& m_sounds;
};

} // namespace corvandel::shell

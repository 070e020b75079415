// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instructions screen: the options menu's "Instructions" shows the rules as three pages of
// pictures in the language shown, modally in the panel window over the game window; the page
// label steps through the pages and the close box hides the screen.

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::shell {

class PanelScreenServices;
class SoundEffects;
struct ShellState;
struct UtilitiesState;

class InstructionsScreen
{
public:
    InstructionsScreen(const ShellState& state,
        windows::Form1& form1,
        windows::Form2& form2,
        PanelScreenServices& services,
        UtilitiesState& utilities,
        SoundEffects& sounds);
    InstructionsScreen(const InstructionsScreen&) = delete;
    InstructionsScreen& operator=(const InstructionsScreen&) = delete;
    ~InstructionsScreen();

private:
    void LblInstruct_Click();
    void loadPictures();
    void showPage(int page);
    void LblInstructPage_Click();
    void ImgHideInstruct_Click();
    void showCloseBox(bool hover);
    void playSound(const char* name);

    const ShellState& m_state;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
    PanelScreenServices& m_services;
    UtilitiesState& m_utilities;
    SoundEffects& m_sounds;
};

} // namespace corvandel::shell

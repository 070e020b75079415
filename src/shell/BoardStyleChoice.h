// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board thumbnails of the crib-options panel: choosing one of the twelve board styles
// between games loads its picture and puts the board's marks, labels, winner label and score
// displays (pegs, thermometers or bars) where the style has them.

#include "shell/ChoiceTools.h"

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;
struct ShellState;

class BoardStyleChoice
{
public:
    BoardStyleChoice(
        ShellState& state, windows::Form1& form1, OptionsServices& services, ChoiceTools tools);
    BoardStyleChoice(const BoardStyleChoice&) = delete;
    BoardStyleChoice& operator=(const BoardStyleChoice&) = delete;
    ~BoardStyleChoice();

private:
    void ImgBoardsPix_Click(int style);
    void placeBoardMarks(int style);
    void showBars(int style);

    ShellState& m_state;
    windows::Form1& m_form1;
    OptionsServices& m_services;
    ChoiceTools m_tools;
};

} // namespace corvandel::shell

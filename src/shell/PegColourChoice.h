// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peg row of the crib-options panel: the player's colour for pegs, marks, thermometers and
// bars, and a colour drawn for the computer side that contrasts with it.

#include "shell/ChoiceTools.h"

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;

class PegColourChoice
{
public:
    PegColourChoice(windows::Form1& form1, OptionsServices& services, ChoiceTools tools);
    PegColourChoice(const PegColourChoice&) = delete;
    PegColourChoice& operator=(const PegColourChoice&) = delete;
    ~PegColourChoice();

private:
    void ImgPegChoix_Click(int colour);

    windows::Form1& m_form1;
    OptionsServices& m_services;
    ChoiceTools m_tools;
};

} // namespace corvandel::shell

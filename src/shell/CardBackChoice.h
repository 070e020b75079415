// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card-back row of the crib-options panel: choosing one of the eight backs between games
// replaces the back now shown wherever the table shows it (recognised by the identity of its
// picture), and the crib piles, and recolours the thermometer thumbnails and the fanned deck.

#include "shell/ChoiceTools.h"

namespace corvandel::windows {
class Form1;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;

class CardBackChoice
{
public:
    CardBackChoice(windows::Form1& form1,
        windows::FrmPeriod& frmPeriod,
        OptionsServices& services,
        ChoiceTools tools);
    CardBackChoice(const CardBackChoice&) = delete;
    CardBackChoice& operator=(const CardBackChoice&) = delete;
    ~CardBackChoice();

private:
    void imgCardBack_Click(int back);
    void replaceShownBacks(int back);
    void setBacksEnabled(bool enabled);

    windows::Form1& m_form1;
    windows::FrmPeriod& m_frmPeriod;
    OptionsServices& m_services;
    ChoiceTools m_tools;
};

} // namespace corvandel::shell

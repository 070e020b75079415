// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card-pack row of the crib-options panel: choosing one of the four packs between games
// shows a random card of it for 2.5 seconds and redraws every card face on the table in it. A
// face is recognised by the identity of its picture in the picture bank; the bank itself takes
// the new pack only when the next game starts.

#include "shell/ChoiceTools.h"

namespace corvandel::forms {
class Image;
} // namespace corvandel::forms

namespace corvandel::windows {
class Form1;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::shell {

class OptionsServices;
struct ShellState;

class CardPackChoice
{
public:
    CardPackChoice(ShellState& state,
        windows::Form1& form1,
        windows::FrmPeriod& frmPeriod,
        OptionsServices& services,
        ChoiceTools tools);
    CardPackChoice(const CardPackChoice&) = delete;
    CardPackChoice& operator=(const CardPackChoice&) = delete;
    ~CardPackChoice();

private:
    void LblPaquets_Click(int pack);
    void TimerDeckChoice_Timer();
    void showPreview();
    void redrawFace(forms::Image& slot);

    ShellState& m_state;
    windows::Form1& m_form1;
    windows::FrmPeriod& m_frmPeriod;
    OptionsServices& m_services;
    ChoiceTools m_tools;
};

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PLAY: turns the small start window into the game window over the whole screen, with the play
// area centred, the card backs and peg colours on the table, and the backdrop's image behind it.

#include "layout/LayoutState.h"

namespace corvandel::platform {
class Machine;
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::layout {

class GameWindowLayout;
class GameWindowServices;

class PlayStart
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
    };

    PlayStart(LayoutState& state,
        Windows windows,
        const platform::Machine& machine,
        platform::Random& random,
        GameWindowServices& services,
        GameWindowLayout& layout);
    PlayStart(const PlayStart&) = delete;
    PlayStart& operator=(const PlayStart&) = delete;
    ~PlayStart();

    // The Click of the PLAY button `LblLtsPlay`; the button is gone afterwards.
    void LblLtsPlay_Click();

private:
    void hideStartWindow();
    void dealCardBacks();
    void drawPegColours();
    void takeOverBackdrop();

    LayoutState& m_state;
    Windows m_windows;
    const platform::Machine& m_machine;
    platform::Random& m_random;
    GameWindowServices& m_services;
    GameWindowLayout& m_layout;
};

} // namespace corvandel::layout

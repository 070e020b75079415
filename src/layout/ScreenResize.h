// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring the screen: at start, and again by `EcranResize` when the screen has changed, which
// then lays the game window out anew, re-centres the other windows and redraws the backdrop.

#include "layout/LayoutState.h"

namespace corvandel::platform {
class Machine;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::layout {

class GameWindowLayout;
class GameWindowServices;

class ScreenResize
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
        windows::frmUpdate& formUpdate;
    };

    ScreenResize(LayoutState& state,
        Windows windows,
        const platform::Machine& machine,
        GameWindowServices& services,
        GameWindowLayout& layout);
    ScreenResize(const ScreenResize&) = delete;
    ScreenResize& operator=(const ScreenResize&) = delete;

    // The panel window's first measure: the screen values by the start-up rule.
    void measureScreenAtStart();
    // Measures the screen again and adapts every window to it, before PLAY or after.
    void EcranResize();

private:
    void setTitle(forms::Pixels width, forms::Pixels height);
    void placeOtherWindows(forms::Pixels width, forms::Pixels height);

    LayoutState& m_state;
    Windows m_windows;
    const platform::Machine& m_machine;
    GameWindowServices& m_services;
    GameWindowLayout& m_layout;
};

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window `Form3` behind the start window: it covers the screen from its load, a
// click on it brings the main window to the front, and `Montretoi` chooses its tile pattern and
// may move or hide its decorations.

#include "layout/LayoutState.h"

namespace corvandel::platform {
class Machine;
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
} // namespace corvandel::windows

namespace corvandel::layout {

class DecorationArranger;

class BackdropWindow
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form3& form3;
    };

    BackdropWindow(LayoutState& state,
        Windows windows,
        const platform::Machine& machine,
        platform::Random& random,
        DecorationArranger& arranger);
    BackdropWindow(const BackdropWindow&) = delete;
    BackdropWindow& operator=(const BackdropWindow&) = delete;
    ~BackdropWindow();

    // Puts the pattern's tile into `PixSoorce` and names its kind in `BackdropKind`; the first
    // backdrop of a run is one of the first eight kinds. Later calls also hide the decorations
    // (one time in three) or move them to a new arrangement. The caller tiles the pattern.
    void Montretoi();

private:
    void Form_Load();
    void Form_Click();
    void coverScreen();
    void drawPattern();

    LayoutState& m_state;
    Windows m_windows;
    const platform::Machine& m_machine;
    platform::Random& m_random;
    DecorationArranger& m_arranger;
};

} // namespace corvandel::layout

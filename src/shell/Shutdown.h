// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the program: QuitAll unloads every loaded window in a fixed order and ends the
// program. The panel window refuses every close until the program ends, and the utility window
// every unload but this one. The window system's close of the main or the backdrop window does
// what the main window's close box does; of the panel or the update window, what the close box
// it shows does.

#include "shell/ShellWindows.h"

#include <initializer_list>

namespace corvandel::forms {
class Control;
}

namespace corvandel::shell {

class ProgramEnd;
struct ShellState;

class Shutdown
{
public:
    Shutdown(ShellState& state, ShellWindows windows, ProgramEnd& programEnd);
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown();

    void QuitAll();

private:
    // A click on the main window's close box that shows: the game window's, else the start
    // window's; none while no click would reach one.
    void clickShownCloseBox();
    // A click on the first of `closeBoxes` that a click reaches now, if any.
    static void clickFirstShown(std::initializer_list<forms::Control*> closeBoxes);

    ShellState& m_state;
    ShellWindows m_windows;
    ProgramEnd& m_programEnd;
    bool m_programEnding = false;
};

} // namespace corvandel::shell

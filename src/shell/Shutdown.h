// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the program: QuitAll unloads every loaded window in a fixed order and ends the
// program. The panel window refuses every close until the program ends, and the utility window
// every unload but this one.

#include "shell/ShellWindows.h"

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

    // Unloads the loaded windows in order and ends the program, once the running handler has
    // returned; a second call changes nothing.
    void QuitAll();

private:
    void unloadAll();

    ShellState& m_state;
    ShellWindows m_windows;
    ProgramEnd& m_programEnd;
    bool m_quitAllPosted = false;
    bool m_programEnding = false;
};

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player scripted against the running program's Qt windows: it clicks controls where they
// show and closes windows as the window system does, through the same Qt events a person's
// mouse and window manager send. A step waits until it can be taken, then acts once; steps
// outlive the player that made them, not the program.

#include <functional>
#include <vector>

namespace corvandel::app {
class Program;
}

namespace corvandel::forms {
class Control;
class Window;
} // namespace corvandel::forms

namespace corvandel::testing {

struct PlayerStep
{
    std::function<bool()> ready;
    std::function<void()> act;
};

class ProgramPlayer
{
public:
    explicit ProgramPlayer(app::Program& program);

    // A left click at the middle of the control, once a click can reach it.
    PlayerStep click(forms::Control& control) const;
    // A right click, and a left double click, at a point of the control that no other control
    // covers (fanned cards overlap), once one can reach it.
    PlayerStep rightClick(forms::Control& control) const;
    PlayerStep doubleClick(forms::Control& control) const;
    // The window system's close of the window, once `readyWhenThisTakesClicks` takes clicks.
    PlayerStep closeByWindowSystem(
        forms::Window& window, forms::Control& readyWhenThisTakesClicks) const;

    // Takes the next step whose time has come; true when the last step was taken.
    bool play(std::vector<PlayerStep>& steps);

private:
    app::Program& m_program;
    std::size_t m_next = 0;
};

} // namespace corvandel::testing

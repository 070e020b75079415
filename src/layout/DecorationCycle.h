// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decoration cycle on the backdrop window's timer `TimerSuits`: a plan (size, pictures,
// reveal order, step interval, arrangement), then one decoration revealed a tick, a pause after
// the 24th, and the next plan. Once the game window covers the screen, each reveal shows on the
// game window's mirror of the slot. `BackdropOn` "OFF" ends the cycles at the next plan.

#include "layout/LayoutState.h"

namespace corvandel::platform {
class Machine;
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
} // namespace corvandel::windows

namespace corvandel::layout {

class DecorationArranger;
class DecorationServices;

class DecorationCycle
{
public:
    struct Windows
    {
        windows::Form1& form1;
        const windows::Form2& form2;
        windows::Form3& form3;
    };

    DecorationCycle(LayoutState& state,
        Windows windows,
        const platform::Machine& machine,
        platform::Random& random,
        const DecorationServices& services,
        DecorationArranger& arranger);
    DecorationCycle(const DecorationCycle&) = delete;
    DecorationCycle& operator=(const DecorationCycle&) = delete;
    ~DecorationCycle();

    // Switches the timer on, when the backdrop window is loaded: at the end of start-up, when the
    // cycle has not been planned yet, its first tick plans one.
    void switchTimerOn();
    // Starts the cycles anew when they were switched off: a plan at the next tick.
    void switchDecorationsOn();
    // The cycle in progress runs out; then everything vanishes and no new cycle starts.
    void switchDecorationsOff();

    // One tick of `TimerSuits`.
    void TimerSuits_Timer();
    // Plans the next cycle, or hides every decoration when they are off; only the timer calls it.
    void PlanDecorationCycle();

private:
    [[nodiscard]] bool playMode() const;
    // In play mode with a screen smaller than the play area there is no margin to decorate.
    [[nodiscard]] bool playAreaFitsScreen() const;
    void hideSlots();
    void parkSlots();
    void drawSize();
    void drawPictures();
    void drawRevealOrder();
    void reveal(int step);
    void pauseAfterLastReveal();

    LayoutState& m_state;
    Windows m_windows;
    const platform::Machine& m_machine;
    platform::Random& m_random;
    const DecorationServices& m_services;
    DecorationArranger& m_arranger;
    // The 24 pictures of the last plan that drew them, before they are shuffled.
    DecorationOrder m_pictures;
};

} // namespace corvandel::layout

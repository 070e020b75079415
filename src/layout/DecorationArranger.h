// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `arrangePix`: draws one of the 18 decoration arrangements and moves the backdrop window's 24
// slots to it, parking those it does not use off the screen; at the end of a plan it starts the
// reveal of the cycle.

#include "layout/DecorationArrangements.h"
#include "layout/LayoutState.h"
#include "layout/MarginArrangements.h"

namespace corvandel::platform {
class Machine;
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
} // namespace corvandel::windows

namespace corvandel::layout {

class DecorationArranger
{
public:
    struct Windows
    {
        const windows::Form1& form1;
        windows::Form3& form3;
    };

    DecorationArranger(LayoutState& state,
        Windows windows,
        const platform::Machine& machine,
        platform::Random& random);
    DecorationArranger(const DecorationArranger&) = delete;
    DecorationArranger& operator=(const DecorationArranger&) = delete;

    // The arrangement the draw names; before the main window is loaded always One, which then
    // finds no margin and places nothing.
    [[nodiscard]] DecorationLayout drawLayout();

    void arrangePix();

private:
    [[nodiscard]] DecorationArea area() const;
    [[nodiscard]] DecorationMargins margins() const;
    [[nodiscard]] SlotPlaces placesOf(DecorationLayout layout, const DecorationArea& area);
    [[nodiscard]] SlotPlaces arrangeTenDrawn(const DecorationArea& area);
    // A count drawn from 3 up to `most`, or 0 when `most` is 0.
    [[nodiscard]] int countFromThree(int most);

    LayoutState& m_state;
    Windows m_windows;
    const platform::Machine& m_machine;
    platform::Random& m_random;
};

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationSwitch.h"

#include "layout/DecorationCycle.h"
#include "platform/Random.h"

namespace corvandel::layout {

// Settles by dice whether the backdrop's decorations run, and acts on the cycle only in "Play"
// mode on a screen with a margin. byBackgroundsChoice leaves "DoNotDo" in the shared
// DecorationsHeldOff when it switches off; the next byDesktopBackdrop finds it, skips its own roll
// and clears it, so the hold lasts for one backdrop.
DecorationSwitch::DecorationSwitch(
    LayoutState& state, platform::Random& random, DecorationCycle& cycle)
    : m_state(state)
    , m_random(random)
    , m_cycle(cycle)
{ }

void DecorationSwitch::byBackgroundsChoice()
{
    if (!gameWindowWithMargin()) {
        return;
    }
    if (m_random.roll(5) >= 4) {
        m_cycle.switchDecorationsOff();
        m_state.DecorationsHeldOff = "DoNotDo";
    } else {
        switchOn();
    }
}

void DecorationSwitch::byDesktopBackdrop()
{
    if (gameWindowWithMargin() && m_state.DecorationsHeldOff.empty()) {
        if (m_random.roll(4) <= 2) {
            m_cycle.switchDecorationsOff();
        } else {
            switchOn();
        }
    }
    // Stands outside the margin test, so this backdrop uses up the hold even where it could not
    // have rolled.
    if (m_state.DecorationsHeldOff == "DoNotDo") {
        m_state.DecorationsHeldOff.clear();
    }
}

bool DecorationSwitch::gameWindowWithMargin() const
{
    return m_state.ScreenHasMargin && m_state.MainWindowMode == "Play";
}

void DecorationSwitch::switchOn()
{
    // Cycles that run go on as they are.
    if (m_state.BackdropOn == "OFF") {
        m_cycle.switchDecorationsOn();
    }
}

} // namespace corvandel::layout

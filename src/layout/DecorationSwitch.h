// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the backdrop's decorations show in the game window with a margin: the backgrounds
// choice of the options menu and each new desktop backdrop decide it by a draw. Switching them
// off lets the cycle in progress run out; switching them on plans a new cycle at once.

#include "layout/LayoutState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::layout {

class DecorationCycle;

class DecorationSwitch
{
public:
    DecorationSwitch(LayoutState& state, platform::Random& random, DecorationCycle& cycle);
    DecorationSwitch(const DecorationSwitch&) = delete;
    DecorationSwitch& operator=(const DecorationSwitch&) = delete;

    // The backgrounds choice, in the game window with a margin: two chances in five off (and the
    // desktop backdrop drawn next leaves them so), else on.
    void byBackgroundsChoice();
    // A new desktop backdrop, in the game window with a margin unless the backgrounds choice has
    // just switched them off: even odds off or on.
    void byDesktopBackdrop();

private:
    [[nodiscard]] bool gameWindowWithMargin() const;
    void switchOn();

    LayoutState& m_state;
    platform::Random& m_random;
    DecorationCycle& m_cycle;
};

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Decorations.h"

#include "forms/Window.h"

namespace corvandel::windows {

// Creates the image array for slots 1 to 24 and hides each one, taking the loop bounds from the
// array itself.
Form1Decorations::Form1Decorations(forms::Window& window)
    : newstar(window, 1, 24, "newstar")
{
    for (int slot = newstar.firstIndex(); slot <= newstar.lastIndex(); ++slot) {
        newstar[slot].setVisible(false);
    }
}

} // namespace corvandel::windows

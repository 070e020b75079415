// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2Decorations.h"

#include "forms/Window.h"

namespace corvandel::windows {

// Creates the `Imgsm1` pictures with indexes 1 to 52, then hides them by walking the array's own
// bounds.
Form2Decorations::Form2Decorations(forms::Window& window)
    : Imgsm1(window, 1, 52, "Imgsm1")
{
    for (int index = Imgsm1.firstIndex(); index <= Imgsm1.lastIndex(); ++index) {
        Imgsm1[index].setVisible(false);
    }
}

} // namespace corvandel::windows

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form3.h"

namespace corvandel::windows {

// Builds a black, pixel-scaled, full-screen window kept beneath others and off the task bar;
// `backdrop` and `skin` create their controls on it.
Form3::Form3(forms::Desktop& desktop)
    : forms::Window(desktop, "Form3", forms::ScaleMode::Pixels)
    , backdrop(*this)
    , skin(*this)
{
    setBackColor(forms::colours::kBlack);
    setShowInTaskbar(false);
    setStaysBeneath(true);
    setFullScreen(true);
}

} // namespace corvandel::windows

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2.h"

namespace corvandel::windows {

// Sets up the base window first, since the four parts each take it on construction, then sizes it
// and leaves it disabled.
Form2::Form2(forms::Desktop& desktop)
    : forms::Window(desktop, "Form2", forms::ScaleMode::Twips)
    , about(*this)
    , chooser(*this)
    , screenWatch(*this)
    , pictures(*this)
{
    using namespace forms::literals;
    setWidth(12000_tw);
    setHeight(9720_tw);
    setEnabled(false);
    setShowInTaskbar(false);
}

} // namespace corvandel::windows

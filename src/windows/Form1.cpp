// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1.h"

namespace corvandel::windows {

// Builds the main window from its parts, the table first because the layout and options hang
// controls on it, and leaves it disabled.
Form1::Form1(forms::Desktop& desktop)
    : forms::Window(desktop, "Form1", forms::ScaleMode::Pixels)
    , table(*this)
    , layout(*this, table)
    , options(table)
    , start(*this)
    , online(*this)
{
    using namespace forms::literals;
    setWidth(12000_tw);
    setHeight(9810_tw);
    setEnabled(false);
}

} // namespace corvandel::windows

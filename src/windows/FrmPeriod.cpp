// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmPeriod.h"

namespace corvandel::windows {

// Sets up a black window kept off the taskbar, on which its three parts build their own controls.
FrmPeriod::FrmPeriod(forms::Desktop& desktop)
    : forms::Window(desktop, "FrmPeriod", forms::ScaleMode::Twips)
    , loading(*this)
    , bank(*this)
    , glow(*this)
{
    using namespace forms::literals;
    setWidth(10470_tw);
    setHeight(9795_tw);
    setBackColor(forms::colours::kBlack);
    setShowInTaskbar(false);
}

} // namespace corvandel::windows

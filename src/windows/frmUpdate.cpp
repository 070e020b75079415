// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmUpdate.h"

namespace corvandel::windows {

frmUpdate::frmUpdate(forms::Desktop& desktop)
    : forms::Window(desktop, "frmUpdate", forms::ScaleMode::Twips)
{
    using namespace forms::literals;
    setWidth(4800_tw);
    setHeight(3370_tw);
}

} // namespace corvandel::windows

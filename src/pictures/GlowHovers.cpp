// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/GlowHovers.h"

#include "pictures/ButtonGlow.h"
#include "windows/Form1.h"

namespace corvandel::pictures {

GlowHovers::GlowHovers(windows::Form1& form1, ButtonGlow& glow)
{
    glow.bindGlowTarget("OpenNow", form1.start.ImgLtsPlay, form1);
    glow.bindGlowTarget("CribNow", form1.options.ImgBegin, form1);
    glow.bindGlowTarget("NewGame", form1.table.ImgNewGame, form1);
}

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's glowing buttons: the PLAY, BEGIN and Once More pictures that the glow words
// "OpenNow", "CribNow" and "NewGame" name. The main window's hover table starts and stops their
// glow as the mouse moves.

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ButtonGlow;

class GlowHovers
{
public:
    GlowHovers(windows::Form1& form1, ButtonGlow& glow);
};

} // namespace corvandel::pictures

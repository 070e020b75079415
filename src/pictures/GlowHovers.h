// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's glowing buttons under the mouse: moving onto the PLAY, BEGIN or Once More
// label starts its glow; moving onto the panel or hand frame around BEGIN or Once More stops it
// and puts the still picture back. (Clicking PLAY, BEGIN or Once More stops a glow as well; the
// start window's own controls leave the PLAY glow to the click.)

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ButtonGlow;

class GlowHovers
{
public:
    GlowHovers(windows::Form1& form1, ButtonGlow& glow);
    GlowHovers(const GlowHovers&) = delete;
    GlowHovers& operator=(const GlowHovers&) = delete;
    ~GlowHovers();

private:
    windows::Form1& m_form1;
    ButtonGlow& m_glow;
};

} // namespace corvandel::pictures

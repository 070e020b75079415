// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table layout of the game window, as one object: its values, PLAY, the screen measure and
// `EcranResize`, and the pulsing status message.

#include "layout/GameWindowLayout.h"
#include "layout/LayoutState.h"
#include "layout/PlayStart.h"
#include "layout/ScreenResize.h"
#include "layout/StatusPulse.h"

#include <string>

namespace corvandel::windows {
class Form2;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::layout {

class Layout
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
        windows::frmUpdate& formUpdate;
    };
    struct Services
    {
        const platform::Machine& machine;
        platform::Random& random;
        GameWindowServices& gameWindow;
        StatusPulseServices& pulse;
    };

    Layout(Windows windows, Services services);
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    [[nodiscard]] const LayoutState& state() const { return m_state; }
    StatusPulse& pulse() { return m_pulse; }
    ScreenResize& screen() { return m_screen; }
    PlayStart& play() { return m_play; }

    // The start panel's agreement moves the window's mode on to "Agree".
    void setMainWindowMode(std::string mode);
    // `BackdropKind`, which the desktop backdrop draws.
    void setBackdropKind(std::string BackdropKind);
    // The computer side's colour of `PegColourStore`, which the deal renews.
    void setPegColourStoreComputer(forms::Colour colour);
    // The peg colours chosen in the options panel, with their colour values in `PegColourStore`.
    void setPegColours(int PlayerPegColour, int ComputerPegColour);

private:
    LayoutState m_state;
    GameWindowLayout m_layout;
    ScreenResize m_screen;
    PlayStart m_play;
    StatusPulse m_pulse;
};

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/Layout.h"

#include "layout/PegColourRule.h"

namespace corvandel::layout {

// Builds the parts of the layout around one LayoutState and offers setters for the values that
// other code may change. The parts are given references to m_state, and m_screen and m_play also
// to m_layout, so those two must stay declared ahead of them: members are constructed in
// declaration order.
Layout::Layout(Windows windows, Services services)
    : m_layout(m_state, windows.form1)
    , m_screen(m_state,
          ScreenResize::Windows {windows.form1, windows.form2, windows.form3, windows.formUpdate},
          services.machine,
          services.gameWindow,
          m_layout)
    , m_play(m_state,
          PlayStart::Windows {windows.form1, windows.form3, windows.frmPeriod},
          services.machine,
          services.random,
          services.gameWindow,
          m_layout)
    , m_pulse(m_state, windows.form1, services.random, services.pulse)
{ }

void Layout::setMainWindowMode(std::string mode)
{
    m_state.MainWindowMode = std::move(mode);
}

void Layout::setBackdropKind(std::string BackdropKind)
{
    m_state.BackdropKind = std::move(BackdropKind);
}

void Layout::setPegColourStoreComputer(forms::Colour colour)
{
    m_state.PegColourStoreComputer = colour;
}

// Stores numbers and colour values together so that they agree; a number outside 1..8 stores
// black.
void Layout::setPegColours(int PlayerPegColour, int ComputerPegColour)
{
    m_state.PlayerPegColour = PlayerPegColour;
    m_state.ComputerPegColour = ComputerPegColour;
    m_state.PegColourStorePlayer = PegColourTable(PlayerPegColour);
    m_state.PegColourStoreComputer = PegColourTable(ComputerPegColour);
}

} // namespace corvandel::layout

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Shutdown.h"

#include "shell/ShellState.h"
#include "shell/StartupServices.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <array>
#include <initializer_list>

namespace corvandel::shell {

Shutdown::Shutdown(ShellState& state, ShellWindows windows, ProgramEnd& programEnd)
    : m_state(state)
    , m_windows(windows)
    , m_programEnd(programEnd)
{
    // The panel window stays for as long as the program runs: its panels are hidden, never
    // closed, and the end of the program takes it down.
    m_windows.form2.onQueryUnload = [this] { return !m_programEnding; };
    m_windows.frmPeriod.onQueryUnload = [this] { return m_state.QuitAllFlag != "QuitAll"; };
    // TODO(#14): the game window's close box opens the quit countdown.
    m_windows.form1.layout.ImgCloseWndw2.onClick = [this] { QuitAll(); };
    m_windows.form1.onCloseRequest = [this] { clickShownCloseBox(); };
    m_windows.form3.onCloseRequest = [this] { clickShownCloseBox(); };
    // The panel window closes only through the close box of the panel it shows; the splash
    // has none.
    m_windows.form2.onCloseRequest = [this] {
        clickFirstShown({&m_windows.form2.chooser.ImgHidePuzz});
    };
    m_windows.formUpdate.onCloseRequest = [this] {
        clickFirstShown({&m_windows.formUpdate.ImgCloseWndw});
    };
}

Shutdown::~Shutdown()
{
    m_windows.form2.onQueryUnload = nullptr;
    m_windows.frmPeriod.onQueryUnload = nullptr;
    m_windows.form1.layout.ImgCloseWndw2.onClick = nullptr;
    m_windows.form1.onCloseRequest = nullptr;
    m_windows.form3.onCloseRequest = nullptr;
    m_windows.form2.onCloseRequest = nullptr;
    m_windows.formUpdate.onCloseRequest = nullptr;
}

void Shutdown::QuitAll()
{
    m_state.QuitAllFlag = "QuitAll";
    const std::array<forms::Window*, 7> order = {&m_windows.frmPeriod,
        &m_windows.formUpdate,
        &m_windows.form3,
        &m_windows.form1,
        &m_windows.formClient,
        &m_windows.formServer,
        &m_windows.form2};
    for (forms::Window* window : order) {
        if (window->loaded()) {
            (void)window->unload();
        }
    }
    // The end of the program takes the panel window down with it.
    m_programEnding = true;
    (void)m_windows.form2.unload();
    m_programEnd.endProgram();
}

void Shutdown::clickShownCloseBox()
{
    windows::Form1& form1 = m_windows.form1;
    clickFirstShown({&form1.layout.ImgCloseWndw2, &form1.start.ImgCloseWndw});
}

void Shutdown::clickFirstShown(std::initializer_list<forms::Control*> closeBoxes)
{
    for (forms::Control* box : closeBoxes) {
        if (box->receivesInput()) {
            box->performClick();
            return;
        }
    }
}

} // namespace corvandel::shell

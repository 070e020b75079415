// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/BackdropWindow.h"

#include "layout/DecorationArranger.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

#include <array>

namespace corvandel::layout {

// Gives the backdrop its behaviour and its look. The constructor hooks the clicks and the load of
// the window to this object, and the destructor unhooks them, since the handlers hold `this`.
// Montretoi covers the screen, has drawPattern choose a tile, and then hides or rearranges the
// decorations unless the run is still fresh. The choice reaches other code through PixSoorce and
// the shared BackdropKind.
BackdropWindow::BackdropWindow(LayoutState& state,
    Windows windows,
    const platform::Machine& machine,
    platform::Random& random,
    DecorationArranger& arranger)
    : m_state(state)
    , m_windows(windows)
    , m_machine(machine)
    , m_random(random)
    , m_arranger(arranger)
{
    windows::Form3& backdrop = m_windows.form3;
    backdrop.onLoad = [this] { Form_Load(); };
    backdrop.onClick = [this] { Form_Click(); };
    // A decoration is part of the backdrop to the player: a click on one does what a click
    // beside it does.
    backdrop.backdrop.newstar.onClick = [this](int) { Form_Click(); };
}

BackdropWindow::~BackdropWindow()
{
    windows::Form3& backdrop = m_windows.form3;
    backdrop.onLoad = nullptr;
    backdrop.onClick = nullptr;
    backdrop.backdrop.newstar.onClick = nullptr;
}

void BackdropWindow::Montretoi()
{
    coverScreen();
    // Nothing in this class changes FirstBackdrop: while it reads "Fresh", each call counts as the
    // first and leaves the decorations alone.
    const bool fresh = m_state.FirstBackdrop == "Fresh";
    drawPattern();
    if (fresh) {
        return;
    }
    if (m_random.roll(6) <= 2) {
        forms::ControlArray<forms::Image>& decorationSlots = m_windows.form3.backdrop.newstar;
        for (int slot = decorationSlots.firstIndex(); slot <= decorationSlots.lastIndex(); ++slot) {
            decorationSlots[slot].setVisible(false);
        }
    } else {
        m_arranger.arrangePix();
    }
}

void BackdropWindow::Form_Load()
{
    coverScreen();
}

void BackdropWindow::Form_Click()
{
    // Before the main window is loaded, a click does nothing.
    if (m_windows.form1.loaded()) {
        m_windows.form1.bringToFront();
    }
}

void BackdropWindow::coverScreen()
{
    const platform::ScreenSize screen = m_machine.screenSize();
    m_windows.form3.move(forms::Pixels {0},
        forms::Pixels {0},
        forms::Pixels {screen.widthPx},
        forms::Pixels {screen.heightPx});
}

void BackdropWindow::drawPattern()
{
    windows::Form3Backdrop& store = m_windows.form3.backdrop;
    // A null tile marks the kind that needs a second draw below.
    struct Kind
    {
        const char* word;
        const forms::Image* tile;
    };
    // The tube kind's tile is drawn apart, horizontal or vertical.
    const std::array<Kind, 10> kinds {Kind {"4-Suits", &store.Imgis4Suits},
        Kind {"Thatch", &store.ImgisThatch},
        Kind {"Tessel", &store.ImgisTessel},
        Kind {"NewThatch", &store.ImgisNewThatch},
        Kind {"Marble", &store.ImgisMarble},
        Kind {"Shell-Fan", &store.ImgisShellFan},
        Kind {"Star-Neon", &store.ImgisStarNeon},
        Kind {"Casino", &store.ImgisCasino},
        Kind {"Tubes", nullptr},
        Kind {"Velour", &store.ImgisVelour}};
    // The first backdrop of a run is never tubes or velour.
    const int faces = m_state.FirstBackdrop == "Fresh" ? 8 : 10;
    // Rolls count from 1 and the array from 0: a 9 gives index 8, tubes. Eight faces reach no
    // further than Casino, so tubes and velour must stay last in the array.
    const Kind& kind = kinds[static_cast<std::size_t>(m_random.roll(faces) - 1)];
    const forms::Image* tile = kind.tile;
    if (tile == nullptr) {
        // Two of the four faces give the horizontal tile; the word stays "Tubes" for both.
        tile = m_random.roll(4) <= 2 ? &store.ImgisTubeHor : &store.ImgisTubeVert;
    }
    m_state.BackdropKind = kind.word;
    store.PixSoorce.setPicture(tile->picture());
}

} // namespace corvandel::layout

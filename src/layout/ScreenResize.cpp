// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/ScreenResize.h"

#include "layout/GameWindowLayout.h"
#include "layout/GameWindowServices.h"
#include "layout/ScreenRules.h"
#include "platform/Machine.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/frmUpdate.h"

namespace corvandel::layout {

namespace {

using forms::Pixels;

// Takes the screen's size from the machine, derives the layout flags from it and keeps both in the
// shared LayoutState. At start that is all; on a later change the title, the game window, the play
// area and the other windows follow in turn. The flags are stored before the windows are placed,
// because the backdrop's handling reads them back from the state.
constexpr const char* kTitleEnglish =
    "Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win";
constexpr const char* kTitleFrench = "Rideror de Corvandel - Combinez les Meilleurs Séquences de "
                                     "Cartes pour Vaincre l'Adversaire";
constexpr const char* kSmallScreenEnglish = "Screen size must be at least 800 x 600";
constexpr const char* kSmallScreenFrench = "Écran doit être au moins à 800 x 600";

// Works in twips, so half a pixel is kept; a window larger than the screen goes to the top left
// corner.
void centreOnScreen(forms::Window& window, Pixels width, Pixels height)
{
    window.move(
        centredOffsetTwips(width, window.width()), centredOffsetTwips(height, window.height()));
}

} // namespace

ScreenResize::ScreenResize(LayoutState& state,
    Windows windows,
    const platform::Machine& machine,
    GameWindowServices& services,
    GameWindowLayout& layout)
    : m_state(state)
    , m_windows(windows)
    , m_machine(machine)
    , m_services(services)
    , m_layout(layout)
{ }

void ScreenResize::measureScreenAtStart()
{
    const platform::ScreenSize screen = m_machine.screenSize();
    const ScreenFacts facts = screenFactsAtStart(Pixels {screen.widthPx}, Pixels {screen.heightPx});
    m_state.ScreenWidthPx = Pixels {screen.widthPx};
    m_state.ScreenHeightPx = Pixels {screen.heightPx};
    m_state.LargeLayout = facts.LargeLayout;
    m_state.ScreenHasMargin = facts.ScreenHasMargin;
}

void ScreenResize::EcranResize()
{
    const platform::ScreenSize screen = m_machine.screenSize();
    const Pixels width {screen.widthPx};
    const Pixels height {screen.heightPx};
    setTitle(width, height);
    // Judges by height alone, unlike the start rule: a 1000 x 768 screen counts as small at start
    // but as large here.
    const ScreenFacts facts = screenFactsOnResize(height);
    m_state.LargeLayout = facts.LargeLayout;
    m_state.ScreenHasMargin = facts.ScreenHasMargin;
    m_state.ScreenWidthPx = width;
    m_state.ScreenHeightPx = height;

    const bool playMode = m_state.MainWindowMode == "Play";
    // Only after PLAY does the game window cover the screen; before it, the window keeps its size
    // and the play area is just placed and laid out.
    if (playMode) {
        m_windows.form1.move(Pixels {0}, Pixels {0}, width, height);
        m_layout.sizePlayArea();
    }
    m_layout.placePlayArea();
    m_layout.layOut(LayoutOccasion::ScreenChange);
    placeOtherWindows(width, height);
}

void ScreenResize::setTitle(Pixels width, Pixels height)
{
    const bool french = m_services.LanguageIsFrench();
    const char* title = screenLargeEnough(width, height)
        ? (french ? kTitleFrench : kTitleEnglish)
        : (french ? kSmallScreenFrench : kSmallScreenEnglish);
    m_windows.form1.table.LblPeriodTtl2.setCaption(title);
}

void ScreenResize::placeOtherWindows(Pixels width, Pixels height)
{
    if (m_windows.form2.visible()) {
        centreOnScreen(m_windows.form2, width, height);
    }
    // Tests for loaded, not visible, so a hidden update window is centred too.
    if (m_windows.formUpdate.loaded()) {
        centreOnScreen(m_windows.formUpdate, width, height);
    }
    windows::Form3& backdrop = m_windows.form3;
    if (!backdrop.loaded()) {
        return;
    }
    backdrop.move(Pixels {0}, Pixels {0}, width, height);
    const bool playMode = m_state.MainWindowMode == "Play";
    // Without a margin the play area leaves no room for the backdrop during play, so it is hidden
    // and marked off.
    if (playMode && !m_state.ScreenHasMargin) {
        backdrop.hide();
        m_state.BackdropOn = "OFF";
    }
    if (playMode) {
        m_state.SplashBackdropFlag.clear();
    }
    // At 600 pixels high both flags are false and nothing is drawn; at 768 LargeLayout alone is
    // enough to draw.
    if (m_state.ScreenHasMargin || m_state.LargeLayout) {
        m_services.DrawDesktopBackdrop();
    }
}

} // namespace corvandel::layout

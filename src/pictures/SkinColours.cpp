// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SkinColours.h"

#include "pictures/SkinServices.h"
#include "pictures/SkinTexts.h"
#include "windows/Form1.h"
#include "windows/Form2.h"

namespace corvandel::pictures {

// Derives the secondary colours from the current skin, stores them in the shared SkinState and
// puts them on the windows. The button variant, bar index, base colours and colour set must
// already be in the state, as they are the inputs.
SkinColours::SkinColours(SkinState& state,
    Windows windows,
    SkinTexts& texts,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_texts(texts)
    , m_random(random)
    , m_services(services)
{ }

void SkinColours::DeriveSkinColours(bool NewBoard)
{
    const SkinColourInputs inputs {m_state.CurrentColourSet,
        m_state.picks.ButtonVariant,
        m_state.FrameBarIndex,
        m_services.BoardStyle(),
        m_state.SkinTextColour,
        m_state.SkinAccentColour,
        m_state.SkinPanelColour,
        NewBoard};
    // The previous derived colours go in as well, so that a board change can carry over those it
    // does not renew.
    m_state.derived = pictures::DeriveSkinColours(inputs, m_state.derived, m_random);
    const DerivedSkinColours& colours = m_state.derived;

    windows::Form1Table& table = m_windows.form1.table;
    // Comes after the store above, because the texts work from the same SkinState.
    m_texts.boardLabels();
    // A board change ends here, with the title, version label, highlights panel and announce line
    // untouched.
    if (NewBoard) {
        return;
    }
    m_windows.form1.start.LblPeriodTtl.setForeColor(colours.TitleColour);
    m_windows.form2.about.LblVersionQ.setForeColor(colours.VersionLabelColour);
    table.FrameGameHilites.setBackColor(colours.HighlightsPanelColour);
    table.LblAnnounceName.setForeColor(colours.AnnounceColour);
}

} // namespace corvandel::pictures

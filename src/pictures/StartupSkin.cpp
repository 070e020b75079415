// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/StartupSkin.h"

#include "pictures/BackgroundTiler.h"
#include "pictures/SkinColours.h"
#include "pictures/SkinServices.h"
#include "pictures/StartWindowColours.h"
#include "pictures/StartupSkinTables.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

namespace corvandel::pictures {

// Only stores its references, so nothing is drawn or painted until `PickStartupSkin` is called;
// everything passed in must outlive this object.
StartupSkin::StartupSkin(SkinState& state,
    Windows windows,
    BackgroundTiler& tiler,
    SkinColours& colours,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_tiler(tiler)
    , m_colours(colours)
    , m_random(random)
    , m_services(services)
{ }

// Each step feeds the next: the set gives the ranges of the picks, the picks give bar, velour and
// button, and these give the colours.
void StartupSkin::PickStartupSkin()
{
    m_services.xMidiJoue();

    // The draw must lie in 1 to 116, because the lookup throws for anything else.
    const ColourSet set = startupColourSetOfDraw(m_random.roll(116));
    m_state.PreChosenColourSet = set;
    const SkinVariantPicks ranges = variantRanges(set);
    SkinVariantPicks& picks = m_state.picks;
    picks.BarVariant = m_random.roll(ranges.BarVariant);
    picks.ButtonVariant = m_random.roll(ranges.ButtonVariant);
    picks.TubeVariant = m_random.roll(ranges.TubeVariant);
    picks.VelourVariant = m_random.roll(ranges.VelourVariant);
    // Marks the picks as belonging to this set; the two must change together. `CurrentColourSet`
    // stays as it was.
    m_state.SavedColourSet = set;

    windows::Form3Skin& skin = m_windows.form3.skin;
    if (const auto bar = frameBarIndexFor(set, picks.BarVariant, picks.ButtonVariant)) {
        m_state.FrameBarIndex = *bar;
        m_windows.form1.start.ImgTop.setPicture(skin.barPicture(*bar).picture());
    }
    // The velour's name depends on the frame bar, so the bar index must be stored first.
    if (const auto velour = velourName(set, picks.VelourVariant, m_state.FrameBarIndex)) {
        m_state.VelourTilingRequest = std::string(*velour);
    }
    // Without a matching row, the picture and both colours keep their earlier values.
    if (const auto button = startupButtonRow(set, picks.ButtonVariant)) {
        m_state.SkinButtonPicture = (skin.*button->picture).picture();
        m_state.SkinTextColour = button->SkinTextColour;
        m_state.SkinAccentColour = button->SkinAccentColour;
    }
    // Must come after the button's colours are stored and before painting, which reads the derived
    // start colour.
    m_colours.DeriveSkinColours();
    paintStartWindow();

    // The box gets its size, 1024 by 768 or 800 by 600, before the tiler starts.
    m_windows.form1.table.PicturePobbin.setWidth(
        forms::Pixels {m_services.LargeLayout() ? 1024 : 800});
    m_windows.form1.table.PicturePobbin.setHeight(
        forms::Pixels {m_services.LargeLayout() ? 768 : 600});

    m_tiler.BuildTiledBackgrounds();
}

void StartupSkin::paintStartWindow()
{
    windows::Form1Start& start = m_windows.form1.start;
    // Needs `PreChosenColourSet` to be filled, which the caller has done.
    const ColourSet set = *m_state.PreChosenColourSet;
    const forms::Colour smallPrint =
        startupSmallPrintColour(m_state.VelourTilingRequest, set, m_state.SkinTextColour);
    // Kept in the state so that `SkinTexts::startWindow` can fit the same colour to its ground
    // later.
    m_state.smallPrintColour = smallPrint;
    start.LblRightsNotice.setForeColor(smallPrint);
    start.LblTranslate.setForeColor(smallPrint);
    pictures::colourStartWindow(
        start, m_state.derived.StartTextColour, m_state.SkinTextColour, m_state.SkinButtonPicture);
}

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ColourSetApplication.h"

#include "pictures/BackgroundTiler.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/SkinColours.h"
#include "pictures/SkinPictureRequests.h"
#include "pictures/SkinServices.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"

namespace corvandel::pictures {

// Turns a colour set into a full skin. The menu entry, or a caller of ApplyColourSet, starts one
// pass: the set and its picks are settled, the skin record is built from them, the colours are
// derived, and then numbered picture requests alternate with the steps that spread the skin over
// the windows, until the tiler is started. Later steps read what earlier ones wrote to the shared
// SkinState, so their order matters. The constructor hooks the menu label's click and the
// destructor unhooks it.
ColourSetApplication::ColourSetApplication(SkinState& state,
    const PicturesState& pictures,
    Windows windows,
    ResourcePictureLoader& loader,
    BackgroundTiler& tiler,
    SkinColours& colours,
    SkinTexts& texts,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_loader(loader)
    , m_tiler(tiler)
    , m_colours(colours)
    , m_random(random)
    , m_services(services)
    , m_propagation(state,
          pictures,
          {windows.form1, windows.form2, windows.form3, windows.frmPeriod, windows.formClient},
          texts,
          random,
          services)
{
    m_windows.form1.options.LblSetColor.onClick = [this] { LblSetColor_Click(); };
}

ColourSetApplication::~ColourSetApplication()
{
    // The handler captured this, so it must not stay on the label once the object is gone.
    m_windows.form1.options.LblSetColor.onClick = nullptr;
}

void ColourSetApplication::LblSetColor_Click()
{
    windows::Form1Options& options = m_windows.form1.options;
    if (m_services.NoGameRunning()) {
        options.FrameOptions.setVisible(false);
        options.LblSetColor.setFontBold(false);
        m_services.SonsHear("KXBOOR2");
        options.LblSetColor.setEnabled(false);
        // The pending change is recorded before ApplyColourSet, so it already stands in the shared
        // state while the skin is built.
        m_state.SkinChangePending = "ChangeSetColor";
        ApplyColourSet();
        return;
    }
    m_services.startRefusalPulse(m_services.LanguageIsFrench()
            ? "Match En Cours - Cette Option est Non-Disponible"
            : "Game Still Being Played, this Option is Presently Unavailable");
    m_services.SonsHear("KXBWA");
    options.FrameOptions.setVisible(false);
    options.LblSetColor.setFontBold(false);
}

void ColourSetApplication::ApplyColourSet()
{
    // The two rolls stand in separate statements: inside one call C++ would leave their order
    // open, while here the number is always drawn before the letter.
    const int shellFanNumber = m_random.roll(3);
    const std::string shellFan = shellFanSuffix(shellFanNumber, m_random.roll(4));
    const int starNeon = starNeonVariant(m_random.roll(6));
    chooseColourSet();
    buildSkinRecord(shellFan, starNeon);
    // Must come after buildSkinRecord, since it replaces the velour chosen there, one time in four
    // and whatever the set.
    if (m_random.roll(4) == 4) {
        m_state.velourName = whiteVelourName(m_random.roll(3));
    }

    windows::Form1& form1 = m_windows.form1;
    // The panel colour comes from the button row that buildSkinRecord picked, so the record must
    // be built by now.
    form1.setBackColor(m_state.SkinPanelColour);
    form1.table.PicturePobbin.setBackColor(forms::colours::kWhite);
    m_colours.DeriveSkinColours();

    m_state.TubeTilingRequest = "DessineBGDos";
    // From here the request ranges run on without gap or overlap up to kSkinPictureRequests, so
    // each number is offered once per skin.
    request(1, 4);
    m_propagation.menusAndButtons();
    request(5, 5);
    m_propagation.startTitleBar();
    request(6, 6);
    m_propagation.startCornersAndSides();
    request(7, 7);
    m_propagation.closeBoxes();
    request(8, 8);
    m_propagation.minimiseBox();
    m_propagation.panelWindowScreens();
    m_propagation.lobbyWindow();
    request(9, 9);
    m_propagation.gameWindowFrame();
    // During a game this step is skipped, while the rest of the skin is still applied.
    if (m_services.NoGameRunning()) {
        m_propagation.cardBacks();
    }
    m_propagation.playAreaFrame();
    request(10, 11);
    m_propagation.optionsPanelBoardAndHighlights();
    request(12, 13);
    m_propagation.optionsMenu();
    request(14, kSkinPictureRequests);

    m_state.PatternTilingRequest = "ImgSqPpl";
    m_tiler.BuildTiledBackgrounds();
}

void ColourSetApplication::chooseColourSet()
{
    // A pre-chosen set is used once, with the picks already in the state; clearing the mark makes
    // the next call draw afresh.
    if (m_state.PreChosenColourSet) {
        m_state.CurrentColourSet = m_state.SavedColourSet;
        m_state.PreChosenColourSet.reset();
        return;
    }
    const ColourSet set = colourSetOfDraw(m_random.roll(36));
    // Here the picks type holds upper limits, not picks, so each roll stays within the rows that
    // its set has in the tables.
    const SkinVariantPicks ranges = variantRanges(set);
    SkinVariantPicks& picks = m_state.picks;
    picks.BarVariant = m_random.roll(ranges.BarVariant);
    picks.ButtonVariant = m_random.roll(ranges.ButtonVariant);
    picks.TubeVariant = m_random.roll(ranges.TubeVariant);
    picks.VelourVariant = m_random.roll(ranges.VelourVariant);
    picks.TubeFrameTagVariant = m_random.roll(ranges.TubeFrameTagVariant);
    picks.TubeFrameTipVariant = m_random.roll(ranges.TubeFrameTipVariant);
    m_state.CurrentColourSet = set;
    m_state.SavedColourSet = set;
}

void ColourSetApplication::buildSkinRecord(std::string_view shellFan, int starNeon)
{
    // Without a set the record keeps its previous values whole, and the rest of the pass works
    // with those.
    if (!m_state.CurrentColourSet) {
        return;
    }
    const ColourSet set = *m_state.CurrentColourSet;
    const SkinVariantPicks& picks = m_state.picks;
    windows::Form3Skin& skin = m_windows.form3.skin;

    m_state.patternNames = skinPatternNames(set, shellFan, starNeon);
    // Zero stands for no fixed back, which is White's case; a back from 1 to 8 is then drawn.
    m_state.CardBackIndex = fixedCardBackIndex(set).value_or(0);
    if (m_state.CardBackIndex == 0) {
        m_state.CardBackIndex = m_random.roll(8);
    }
    // The bar is settled before the tube, velour and tube colours because all three look at
    // FrameBarIndex. Orange with bar pick 2 and button pick 3 gives bar 6; a pair without a rule
    // would leave the old index.
    if (const auto bar = frameBarIndexFor(set, picks.BarVariant, picks.ButtonVariant)) {
        m_state.FrameBarIndex = *bar;
        m_windows.form1.start.ImgBottom.setPicture(skin.barPicture(*bar).picture());
    }
    if (const auto button = skinButtonRow(set, picks.ButtonVariant)) {
        m_state.SkinButtonPicture = (skin.*button->picture).picture();
        m_state.SkinTextColour = button->SkinTextColour;
        m_state.SkinAccentColour = button->SkinAccentColour;
        m_state.SkinPanelColour = button->panelColour;
        m_state.exitName = std::string(button->exitName);
    }
    if (const auto tube = tubeName(set, picks.TubeVariant, m_state.FrameBarIndex)) {
        m_state.verticalTubeName = std::string(*tube);
        // The horizontal tube is named after the vertical one, so TUBEBLU1 goes with TUBEBLU1H.
        m_state.horizontalTubeName = m_state.verticalTubeName + "H";
    }
    if (const auto velour = velourName(set, picks.VelourVariant, m_state.FrameBarIndex)) {
        m_state.velourName = std::string(*velour);
    }
    // The current names go in as the fallback for a pick that has no rule.
    m_state.tubeColours = tubeColourNames(set,
        picks.TubeFrameTagVariant,
        picks.TubeFrameTipVariant,
        m_state.FrameBarIndex,
        m_state.tubeColours);
}

void ColourSetApplication::request(int first, int last)
{
    const int BoardStyle = m_services.BoardStyle();
    // Asked once for each range, using the set and card back that buildSkinRecord has already
    // stored.
    const std::string boardPicture = m_services.BoardPictureName(BoardStyle,
        m_services.SpeedGame(),
        colourSetWord(m_state.CurrentColourSet),
        m_state.CardBackIndex);
    for (int number = first; number <= last; ++number) {
        // A number that yields no request is passed over, and the loop goes on.
        if (const auto wanted = skinPictureRequest(number, m_state, BoardStyle, boardPicture)) {
            m_loader.requestPicture(std::string(wanted->key), wanted->resource);
        }
    }
}

} // namespace corvandel::pictures

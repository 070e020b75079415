// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Backgrounds.h"

#include "pictures/BackgroundDraws.h"
#include "pictures/DesktopBackdrop.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/SkinServices.h"
#include "pictures/SkinTexts.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"

#include <optional>

namespace corvandel::pictures {

// Draws a random look for the game window and applies it, or opens the own-picture chooser when a
// loaded game asks for neither a random background nor a skin change. The table is drawn first,
// because its kind, kept in SkinState, limits the card areas, and both together limit the deck.
// The options panel, the frame colour and the texts follow, and then start-up or the pending skin
// change is ended and the desktop backdrop updated. The constructor hooks the click of the
// backgrounds entry to this object and the destructor unhooks it.
Backgrounds::Backgrounds(SkinState& state,
    PicturesState& pictures,
    Windows windows,
    ResourcePictureLoader& loader,
    DesktopBackdrop& backdrop,
    SkinTexts& texts,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_pictures(pictures)
    , m_windows(windows)
    , m_loader(loader)
    , m_backdrop(backdrop)
    , m_texts(texts)
    , m_random(random)
    , m_services(services)
{
    m_windows.form1.options.LblBoardColor.onClick = [this] { backgroundsEntryClicked(); };
}

Backgrounds::~Backgrounds()
{
    // The handler captures this, so it must be gone before the object is; Form1 therefore has to
    // outlive it.
    m_windows.form1.options.LblBoardColor.onClick = nullptr;
}

// Only the user's click passes this guard. The draw that ends a skin change must call
// LblBoardColor_Click directly, since SkinChangePending is still set at that point and would turn
// it away.
void Backgrounds::backgroundsEntryClicked()
{
    if (!m_state.SkinChangePending.empty()) {
        // The new skin's backgrounds are not built yet: drawing now would end the change early.
        m_windows.form1.options.FrameOptions.setVisible(false);
        m_windows.form1.options.LblBoardColor.setFontBold(false);
        return;
    }
    LblBoardColor_Click();
}

void Backgrounds::LblBoardColor_Click()
{
    windows::Form1& form1 = m_windows.form1;
    form1.options.FrameOptions.setVisible(false);
    form1.options.LblBoardColor.setFontBold(false);
    // Read once, so every later test in this method sees the state at entry, even after endStartup
    // has run.
    const std::string StartupState = m_services.StartupState();
    if (StartupState == "CribGameLoaded") {
        // This method enables the window again only through endSkinChange; on the chooser's paths
        // it returns with the window still disabled.
        form1.setEnabled(false);
    }
    // With a loaded game and nothing pending, an empty request opens the chooser and
    // "Random-Background" goes on to the draws. A pending skin change also goes on to the draws,
    // whatever the request says.
    if (m_pictures.AutomaticBackgroundRequest != "Random-Background"
        && StartupState == "CribGameLoaded" && m_state.SkinChangePending.empty()) {
        m_services.openOwnPictureChooser();
        return;
    }

    const bool casinoFourSuits = drawTable();
    drawCardAreasAndDeck(casinoFourSuits);
    drawOptionsPanelStyle();

    windows::Form1Table& table = form1.table;
    const bool textColour = tableFrameTakesTextColour(m_random.roll(5));
    table.FrameBoxes.setBackColor(textColour ? m_state.SkinTextColour : m_state.SkinPanelColour);
    // The panels, BEGIN and the board have their pictures now: every text reads on its ground.
    m_texts.all();

    if (StartupState == "CribGameLoaded") {
        m_services.SonsHear("KXBOOR1");
    }
    if (StartupState == "PrepareCrib") {
        endStartup();
    }
    if (m_state.SkinChangePending == "ChangeSetColor") {
        endSkinChange();
    }
    if (m_services.ownPictureChooserShown()
        && m_pictures.AutomaticBackgroundRequest == "Random-Background") {
        m_windows.form2.setEnabled(true);
        m_windows.form2.bringToFront();
        // Without this the next click on the entry would draw again instead of opening the
        // chooser.
        m_pictures.AutomaticBackgroundRequest.clear();
    }
    // Has to stay behind the skin-change test above: switchBackdrop clears SkinChangePending, and
    // endSkinChange leaves it set for exactly this call.
    if (m_services.ScreenHasMargin()) {
        switchBackdrop();
    }
}

bool Backgrounds::drawTable()
{
    using namespace forms::literals;
    windows::Form1Table& table = m_windows.form1.table;
    const TableDraw draw = tableOfDraw(m_random.roll(22));
    const forms::PicturePtr& picture = (m_windows.form3.skin.*draw.picture).picture();
    // Stored before the card areas are drawn, since their pairing is looked up by this kind;
    // switchBackdrop compares it later as well.
    m_state.TableBackgroundKind = std::string(draw.kind);
    const bool large = m_services.LargeLayout();
    table.ImgBckPic.setPicture(picture);
    table.ImgBckPic.move(0_tw, 0_tw, large ? 15060_tw : 11700_tw, large ? 11220_tw : 8700_tw);
    table.FrameBoxes.move(20_px, 20_px, large ? 984_px : 760_px, large ? 728_px : 560_px);
    table.ImgBckPic.setVisible(true);
    // The peg-board panel shows the part of the table that lies under it.
    table.ImageBoardBck.setPicture(picture);
    // The picture keeps the table's size and is shifted left by the difference in widths. With a
    // table frame of 760 pixels and a panel of 200 it starts at -560, so the panel shows the
    // table's last 200 columns. FrameBoxes must have its new width before this.
    table.ImageBoardBck.move(-(table.FrameBoxes.width() - table.FrameCribBoard.width()),
        0_tw,
        table.ImgBckPic.width(),
        table.ImgBckPic.height());
    return draw.casinoFourSuits;
}

void Backgrounds::drawCardAreasAndDeck(bool casinoFourSuits)
{
    windows::Form1Table& table = m_windows.form1.table;
    windows::Form3Skin& skin = m_windows.form3.skin;
    // The tubes' orientation is drawn once, by the first of the card areas and the deck that
    // shows tubes.
    std::optional<bool> horizontalTubes;
    const auto pictureOf = [&](AreaPattern pattern) {
        if (pattern == AreaPattern::Tubes && !horizontalTubes) {
            // A roll of 1 or 2 gives horizontal tubes, 3 or 4 vertical ones. No roll is spent when
            // neither the cards nor the deck show tubes.
            horizontalTubes = m_random.roll(4) <= 2;
        }
        // The fallback is reached only for patterns other than tubes, where the orientation does
        // not matter.
        return (skin.*cardAreaPicture(pattern, horizontalTubes.value_or(true))).picture();
    };

    const std::string& tableKind = m_state.TableBackgroundKind;
    // The casino tables that force 4-suits use face 4 directly, without a roll.
    const int cardDraw = casinoFourSuits ? 4 : m_random.roll(cardAreaFaces(tableKind));
    const CardAreaDraw cards = cardAreaOf(tableKind, cardDraw);
    m_state.CardAreaPairing = std::string(cards.pairing);
    m_state.CardAreaKind = std::string(cardAreaKindWord(cards.pattern));
    const forms::PicturePtr cardPicture = pictureOf(cards.pattern);
    table.ImgBackPyrCards.setPicture(cardPicture);
    table.ImgBackPCcards.setPicture(cardPicture);

    const int deckFaces = deckBackdropFaces(tableKind, m_state.CardAreaPairing);
    // A single face means the backdrop is fixed by the pairing, so face 1 is passed on and the
    // random source is left alone.
    const int deckDraw = deckFaces > 1 ? m_random.roll(deckFaces) : 1;
    const AreaPattern deckPattern = deckBackdropOf(tableKind, m_state.CardAreaPairing, deckDraw);
    m_state.deckBackdropKind = std::string(cardAreaKindWord(deckPattern));
    table.ImgBackDeck.setPicture(pictureOf(deckPattern));
}

void Backgrounds::drawOptionsPanelStyle()
{
    m_state.OptionsPanelStyle = std::string(optionsPanelStyleOf(m_random.roll(6)));
    // White stands in while no colour set has been chosen. The style must be stored first, because
    // the picture names are built from it.
    const OptionsPanelPictures names = optionsPanelPictures(m_state.OptionsPanelStyle,
        m_state.CardBackIndex,
        m_state.CurrentColourSet.value_or(ColourSet::White));
    m_loader.requestPicture("HiBack-pix", names.highlights);
    m_loader.requestPicture("OptBack-pix", names.options);
}

void Backgrounds::endStartup()
{
    windows::Form1& form1 = m_windows.form1;
    m_pictures.ChooserPickState = "game";
    form1.options.LblSetColor.setEnabled(true);
    form1.options.LblBoardColor.setEnabled(true);
    if (m_windows.form3.loaded()) {
        m_services.switchDecorationTimerOn();
    }
    // Called last, when the menu entries are enabled and the chooser state is set.
    m_services.onStartupSkinFinished();
}

void Backgrounds::endSkinChange()
{
    windows::Form1& form1 = m_windows.form1;
    form1.options.LblSetColor.setEnabled(true);
    form1.setEnabled(true);
    // With a screen margin the pending word is kept, because switchBackdrop takes it as the sign
    // to redraw the backdrop unconditionally, and clears it then.
    if (!m_services.ScreenHasMargin()) {
        m_state.SkinChangePending.clear();
    }
}

void Backgrounds::switchBackdrop()
{
    m_services.switchDecorationsByBackgroundsChoice();
    // Without a skin change the backdrop is redrawn only if it shows a kind just drawn: a "Velour"
    // backdrop is redrawn when the table, the card areas or the deck came out as "Velour".
    if (m_state.SkinChangePending.empty()) {
        const std::string BackdropKind = m_services.BackdropKind();
        if (BackdropKind == m_state.TableBackgroundKind || BackdropKind == m_state.CardAreaKind
            || BackdropKind == m_state.deckBackdropKind) {
            m_backdrop.DrawDesktopBackdrop();
        }
        return;
    }
    m_state.SkinChangePending.clear();
    m_backdrop.DrawDesktopBackdrop();
}

} // namespace corvandel::pictures

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SkinPropagation.h"

#include "forms/ReadableText.h"
#include "pictures/FaceDownCards.h"
#include "pictures/SkinServices.h"
#include "pictures/SkinTexts.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FrmPeriod.h"

#include <initializer_list>
#include <vector>

namespace corvandel::pictures {

namespace {

// Spreads a finished skin over the windows: pictures and colours already held by the state or by a
// source control are copied to the other controls that show them. Each method covers one area and
// usually ends by letting SkinTexts recolour the texts there. Some areas read controls that others
// fill, so order matters: startCornersAndSides sets the start window's side bars before
// gameWindowFrame copies them. The source controls, such as ImgXoutA and the start window's
// ImgBottom, must hold the new pictures beforehand. Panel and lobby windows that are not loaded
// are skipped.
void givePicture(std::initializer_list<forms::Image*> images, const forms::PicturePtr& picture)
{
    for (forms::Image* image : images) {
        image->setPicture(picture);
    }
}

} // namespace

// The state and the picture values are held as const references: the methods here read the skin
// and never alter it, and always see its current values.
SkinPropagation::SkinPropagation(const SkinState& state,
    const PicturesState& pictures,
    Windows windows,
    SkinTexts& texts,
    platform::Random& random,
    SkinServices& services)
    : m_state(state)
    , m_pictures(pictures)
    , m_windows(windows)
    , m_texts(texts)
    , m_random(random)
    , m_services(services)
{ }

void SkinPropagation::menusAndButtons()
{
    windows::Form1Options& options = m_windows.form1.options;
    givePicture({&options.ImgBoardColor,
                    &options.ImgShowCribOptions,
                    &options.ImgAboutPix,
                    &options.ImgSetColor,
                    &options.ImgInstruct,
                    &options.ImgMusic,
                    &options.ImgHighScores,
                    &options.ImgCancelGame,
                    &m_windows.form1.quit.ImgCancel},
        m_state.SkinButtonPicture);
    // The texts follow the pictures, since their colours are chosen to be readable on what lies
    // under them.
    m_texts.menusAndButtons();
}

void SkinPropagation::startTitleBar()
{
    windows::Form1Start& start = m_windows.form1.start;
    // The top bar repeats the bottom one, so ImgBottom has to carry the new bar before this runs.
    start.ImgTop.setPicture(start.ImgBottom.picture());
    start.ImgIcoTtl.setPicture(m_state.SkinButtonPicture);
}

void SkinPropagation::startCornersAndSides()
{
    windows::Form1Start& start = m_windows.form1.start;
    givePicture({&start.ImgBolt1, &start.ImgBolt2}, m_state.SkinButtonPicture);
    const auto& standingBars = m_windows.form3.skin.ImgBarV;
    // When no standing bar has this index, both sides keep the pictures they had, and
    // gameWindowFrame will copy those.
    if (standingBars.contains(m_state.FrameBarIndex)) {
        givePicture(
            {&start.ImgLeft, &start.ImgRight}, standingBars[m_state.FrameBarIndex].picture());
    }
}

// Copies what ImgXoutA shows at this moment; a close box loaded into it later needs another call
// to reach these two.
void SkinPropagation::closeBoxes()
{
    windows::Form1& form1 = m_windows.form1;
    givePicture({&form1.start.ImgCloseWndw, &form1.options.ImgHideOptions},
        form1.layout.ImgXoutA.picture());
}

void SkinPropagation::minimiseBox()
{
    windows::Form1Layout& frame = m_windows.form1.layout;
    frame.ImgCloseWndwMin.setPicture(frame.ImgXminA.picture());
}

void SkinPropagation::panelWindowScreens()
{
    windows::Form2& form2 = m_windows.form2;
    // An unloaded window takes nothing and nothing is remembered for it, so this has to be called
    // again once the window is loaded.
    if (!form2.loaded()) {
        return;
    }
    const forms::PicturePtr& closeBox = m_windows.form1.layout.ImgXoutA.picture();
    givePicture({&form2.instructions.ImgHideInstruct, &form2.statistics.ImgHideScores}, closeBox);
    m_texts.statistics();
    windows::Form2Chooser& chooser = form2.chooser;
    givePicture({&chooser.ImgPickDone, &chooser.ImgPickFile}, m_state.SkinButtonPicture);
    chooser.ImgHidePuzz.setPicture(closeBox);
    m_texts.chooser();
}

void SkinPropagation::lobbyWindow()
{
    windows::FormClient& formClient = m_windows.formClient;
    if (!formClient.loaded()) {
        return;
    }
    windows::FormClientLobby& lobby = formClient.lobby;
    // The online button borrows the picture of the options panel's ImgBegin, which must therefore
    // be up to date first.
    lobby.ImgGoOnline.setPicture(m_windows.form1.options.ImgBegin.picture());
    givePicture(
        {&lobby.ImgRequestYes, &lobby.ImgRequestNo, &lobby.ImgBeginNow}, m_state.SkinButtonPicture);
    // The highlights panel's colour, as deep or as pale as the lobby's small type needs.
    const forms::Colour highlights = m_state.derived.HighlightsPanelColour;
    const forms::Colour announce = m_state.derived.AnnounceColour;
    for (forms::TextBox* box : {&lobby.TxtNamePlyr, &lobby.TxtGroupName}) {
        // Each box is judged with its own font, so the two grounds may differ although both start
        // from the same pair of colours.
        box->setBackColor(forms::groundForText(highlights, announce, box->font()));
    }
    // The frame's ground is fitted to the font of LblRqstName, while the border below takes the
    // announce colour unadjusted.
    lobby.FrameRequest.setBackColor(
        forms::groundForText(highlights, announce, lobby.LblRqstName.font()));
    lobby.ShapeRequest.setBorderColor(m_state.derived.AnnounceColour);
    m_texts.lobby();
}

void SkinPropagation::gameWindowFrame()
{
    using namespace forms::literals;
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Layout& frame = form1.layout;
    windows::Form1Table& table = form1.table;
    frame.ImgCloseWndw2.setPicture(frame.ImgXoutA.picture());
    givePicture({&frame.ImgBottom2, &frame.ImgTop2}, form1.start.ImgBottom.picture());
    givePicture({&frame.ImgBoltLeft, &frame.ImgBoltRight, &table.ImgShuffleDeal, &table.ImgDiscard},
        m_state.SkinButtonPicture);
    // The side bars come from the start window, not from the bar list, so both windows match even
    // when the bar index was not found.
    frame.ImgLeft2.setPicture(form1.start.ImgLeft.picture());
    frame.ImgRight2.setPicture(form1.start.ImgRight.picture());
    // Reads back the bolt set a few lines above and so receives SkinButtonPicture; moved before
    // that line, it would copy the previous skin's picture.
    frame.ImgIcoTtl2.setPicture(frame.ImgBoltLeft.picture());
    // These four belong together: the labels sit 100 or 110 units to the right of the picture's
    // corner and 30 or 50 below it, so a move of the picture has to move them too.
    table.ImgDiscard.move(3840_tw, 960_tw);
    table.LblDiscard.move(3940_tw, 990_tw);
    table.LblPyrSayGo.move(3950_tw, 1010_tw);
    table.LblBrasser.move(3950_tw, 990_tw);
    m_texts.gameWindowFrame();
}

void SkinPropagation::cardBacks()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Table& table = form1.table;
    // Index 0 is the player's own picture; it overrides the chosen back while the state holds
    // Users-CardBacks.
    const int back = m_pictures.OwnCardBacksInUse == "Users-CardBacks" ? 0 : m_state.CardBackIndex;
    const auto& backs = form1.options.imgCardBack;
    // An index without a picture leaves all cards as they are, the crib pictures included.
    if (!backs.contains(back)) {
        return;
    }
    std::vector<forms::Image*> cards = cardPlacesOutsideTheCrib(table);
    // The crib's deck back joins the list only during play with the deck frame hidden; otherwise
    // it keeps its present picture.
    if (!table.FrameDeck.visible() && m_services.MainWindowMode() == "Play") {
        cards.push_back(&table.imgDeckBackCrib);
    }
    giveBackToFaceDownCards(cards, form1.options, backs[back].picture());
    // The crib pictures come from the bank in frmPeriod, so they can change only while that window
    // is loaded.
    if (m_windows.frmPeriod.loaded()) {
        givePicture({&table.ImgCribPyr, &table.ImgCribPC},
            m_windows.frmPeriod.bank.ImgCribPix[back].picture());
    }
}

void SkinPropagation::playAreaFrame()
{
    using forms::Pixels;
    const bool large = m_services.LargeLayout();
    // Picks the pixel value for the 800 by 600 or the 1024 by 768 layout. In each pair below,
    // horizontal values differ by 224 and vertical ones by 168, the difference between the two
    // layouts; a changed value needs the same step in its partner.
    const auto bySize = [large](int small, int big) { return Pixels {large ? big : small}; };
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Layout& frame = form1.layout;
    windows::Form1Table& table = form1.table;
    table.PicturePobbin.setWidth(bySize(800, 1024));
    table.PicturePobbin.setHeight(bySize(600, 768));
    frame.ImgCloseWndwMin.setLeft(bySize(760, 984));
    frame.ImgTop2.setWidth(bySize(800, 1024));
    frame.ImgCloseWndw2.setLeft(bySize(784, 1008));
    table.LblPeriodTtl2.setWidth(bySize(664, 888));
    frame.ImgBottom2.setWidth(bySize(800, 1024));
    // The bottom bar starts 20 above the lower edge: 600 - 20 = 580 and 768 - 20 = 748. The bolts
    // sit 1 below that line and the info text 4 below it.
    frame.ImgBottom2.setTop(bySize(580, 748));
    frame.ImgBoltRight.move(bySize(781, 1005), bySize(581, 749));
    frame.ImgBoltLeft.setTop(bySize(581, 749));
    table.Lblinfo2.setTop(bySize(584, 752));
    table.Lblinfo2.setWidth(bySize(744, 968));
    frame.ImgLeft2.setHeight(bySize(560, 728));
    frame.ImgRight2.setHeight(bySize(560, 728));
    // Leaves a margin of 20 on each side: 800 - 40 = 760 by 600 - 40 = 560, and 984 by 728 in the
    // large layout. The side bars have the same height.
    table.FrameBoxes.move(Pixels {20}, Pixels {20}, bySize(760, 984), bySize(560, 728));
    table.PicturePobbin.bringToFront();
}

void SkinPropagation::optionsPanelBoardAndHighlights()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Options& options = form1.options;
    windows::Form1Table& table = form1.table;
    const forms::Colour highlights = m_state.derived.HighlightsPanelColour;
    const forms::Colour announce = m_state.derived.AnnounceColour;
    options.FrameCribOptions.setBackColor(highlights);
    table.FrameCribBoard.setBackColor(highlights);
    form1.layout.ShapeFramePC.setBorderColor(highlights);
    form1.layout.ShapeFramePlyr.setBorderColor(highlights);
    // Fill and ground both take the highlights colour, and the border further down takes the
    // announce colour, so the shape's outline stands out from its inside.
    options.ShapeMarathon.setFillColor(highlights);
    options.ShapeMarathon.setBackColor(highlights);
    options.ImgHideCribOptions.setPicture(form1.layout.ImgXoutA.picture());
    options.ImgWebOpponent.setPicture(m_state.SkinButtonPicture);
    options.ShapeMarathon.setBorderColor(announce);
    m_texts.optionsPanelAndHighlights();
}

void SkinPropagation::optionsMenu()
{
    windows::Form1Options& options = m_windows.form1.options;
    const forms::Colour highlights = m_state.derived.HighlightsPanelColour;
    const forms::Colour announce = m_state.derived.AnnounceColour;
    // One roll decides both lines below, so border and panel get opposite colours of the pair;
    // separate rolls could give them the same one. Each call rolls again, so a repeated call may
    // swap the two.
    const bool announceBorder = m_random.roll(4) <= 2;
    options.ShapeRight.setBorderColor(announceBorder ? announce : highlights);
    options.FrameOptions.setBackColor(announceBorder ? highlights : announce);
}

} // namespace corvandel::pictures

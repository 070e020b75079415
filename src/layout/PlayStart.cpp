// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PlayStart.h"

#include "forms/Control.h"
#include "layout/GameWindowLayout.h"
#include "layout/GameWindowServices.h"
#include "layout/PegColourRule.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"

#include <QImage>
#include <QPainter>

#include <initializer_list>

namespace corvandel::layout {

namespace {

using forms::Pixels;

// Turns the start window into the game window when the PLAY label is clicked. The click handler
// fits the form to the screen, sizes and centres the play area, hides the start controls and lays
// out the game controls, in that order because the later steps read sizes set by the earlier ones.
// It then hands out card backs and peg colours, and last moves the backdrop's picture onto the
// main window. The mode, the peg colours and the backdrop words go into the shared LayoutState.
bool isCardBack(int index)
{
    return index >= 1 && index <= 8;
}

// What the backdrop window shows: its back colour with what has been drawn on it; nothing for a
// window without pixels.
forms::PicturePtr backdropImage(const windows::Form3& backdrop)
{
    const int width = backdrop.width().pixels().value;
    const int height = backdrop.height().pixels().value;
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const QImage& drawn = backdrop.surface().image();
    // A drawing that covers the whole window with opaque colour is all it shows: shared, not
    // copied.
    if (!backdrop.surface().isBlank() && !drawn.hasAlphaChannel()
        && drawn.size() == QSize(width, height)) {
        return forms::Picture::fromImage(drawn);
    }
    // A drawing that is smaller or partly transparent goes over the back colour from the top left
    // corner, so the colour shows wherever the drawing does not cover it. A larger drawing is cut
    // at the window's size.
    const forms::Colour back = backdrop.backColor();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(back.red, back.green, back.blue));
    if (!backdrop.surface().isBlank()) {
        // The painter's scope ends before the image is moved from, since a QPainter must not still
        // be active on it then.
        QPainter painter(&image);
        painter.drawImage(0, 0, backdrop.surface().image());
    }
    return forms::Picture::fromImage(std::move(image));
}

} // namespace

PlayStart::PlayStart(LayoutState& state,
    Windows windows,
    const platform::Machine& machine,
    platform::Random& random,
    GameWindowServices& services,
    GameWindowLayout& layout)
    : m_state(state)
    , m_windows(windows)
    , m_machine(machine)
    , m_random(random)
    , m_services(services)
    , m_layout(layout)
{
    // The handler captures this object's address, so the object must stay where it is for as long
    // as the handler is set.
    m_windows.form1.start.LblLtsPlay.onClick = [this] { LblLtsPlay_Click(); };
}

PlayStart::~PlayStart()
{
    // The label belongs to the form, which may outlive this object; a later click must not call
    // into it.
    m_windows.form1.start.LblLtsPlay.onClick = nullptr;
}

void PlayStart::LblLtsPlay_Click()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Table& table = form1.table;
    form1.setScaleMode(forms::ScaleMode::Pixels);
    m_state.MainWindowMode = "Play";
    m_windows.form3.setEnabled(false);

    // This fresh measure sizes the form alone. The play area goes by LargeLayout and the backdrop
    // step by ScreenHasMargin, so both must already be set from an earlier measure.
    const platform::ScreenSize screen = m_machine.screenSize();
    form1.move(Pixels {0}, Pixels {0}, Pixels {screen.widthPx}, Pixels {screen.heightPx});
    form1.setFullScreen(true);
    m_layout.sizePlayArea();
    m_layout.placePlayArea();

    if (m_windows.frmPeriod.loaded()) {
        m_services.stopPlayButtonGlow();
    }
    hideStartWindow();

    table.PicturePobbin.bringToFront();
    // Lays the controls out before the play area is made visible below, so that they stand in
    // their places when it shows.
    m_layout.layOut(LayoutOccasion::Play);
    form1.layout.ImgLeft2.setPicture(form1.start.ImgLeft.picture());
    form1.layout.ImgRight2.setPicture(form1.start.ImgRight.picture());
    table.FramePCCards.setVisible(true);
    table.FramePlayerCards.setVisible(true);
    table.PicturePobbin.setVisible(true);

    dealCardBacks();
    drawPegColours();

    table.ImgBckPic.move(Pixels {0}, Pixels {0});
    form1.options.FrameOptions.setVisible(false);
    takeOverBackdrop();
}

// The controls are hidden, not destroyed: the click handler still takes the side bars' pictures
// from ImgLeft and ImgRight afterwards.
void PlayStart::hideStartWindow()
{
    windows::Form1Start& start = m_windows.form1.start;
    for (forms::Control* control : std::initializer_list<forms::Control*> {&start.PicTopBrdr,
             &start.ImgCloseWndw,
             &start.ImgIcoTtl,
             &start.LblPeriodTtl,
             &start.ImgTop,
             &start.ImgBottom,
             &start.ImgLeft,
             &start.ImgRight,
             &start.ImgBolt1,
             &start.ImgBolt2,
             &start.ImgLtsPlay,
             &start.LblLtsPlay,
             &start.Frame1,
             &start.Option1Agree,
             &start.Option2Disagree,
             &start.LblWarning,
             &start.Lbl2Left,
             &start.LblRightsNotice,
             &start.Lbl1Right,
             &start.Image1,
             &start.Image2,
             &start.LblTranslate,
             &start.Line2a,
             &start.Line2b,
             &start.Line2c,
             &start.Lblinfo}) {
        control->setVisible(false);
    }
}

void PlayStart::dealCardBacks()
{
    windows::Form1Table& table = m_windows.form1.table;
    // An index of 1..8 is kept, so a back chosen earlier survives PLAY. Any other, 0 included, is
    // replaced by a roll and stored through the service, so that other readers of the index see
    // the same back.
    if (!isCardBack(m_services.CardBackIndex())) {
        m_services.setCardBackIndex(m_random.roll(8));
    }
    const int back = m_services.CardBackIndex();
    const forms::PicturePtr& picture = m_windows.form1.options.imgCardBack[back].picture();
    table.imgDeckBackPlayer.setPicture(picture);
    table.imgDeckBackPC.setPicture(picture);
    for (int card = 1; card <= 6; ++card) {
        table.ImgCompBack[card].setPicture(picture);
        table.ImgCompBack[card].setVisible(true);
    }
    for (int card = 1; card <= 4; ++card) {
        table.ImgHandCardPC[card].setPicture(picture);
        table.ImgHandCardPC[card].setVisible(true);
        table.ImgHandCardPlyr[card].setPicture(picture);
        table.ImgHandCardPlyr[card].setVisible(true);
    }
    table.ImgDeckCribP.setVisible(true);
    table.imgDeckBackCrib.setVisible(true);
    // These pictures come from the bank of frmPeriod. While that window is not loaded, ImgCribPyr
    // and ImgCribPC keep the pictures they have.
    if (m_windows.frmPeriod.loaded()) {
        const forms::PicturePtr& pile = m_windows.frmPeriod.bank.ImgCribPix[back].picture();
        table.ImgCribPyr.setPicture(pile);
        table.ImgCribPC.setPicture(pile);
    }
    table.FrameDeck.setVisible(true);
}

// The player's colour is rolled first because the computer's die and replacements depend on it.
void PlayStart::drawPegColours()
{
    windows::Form1Table& table = m_windows.form1.table;
    windows::Form1Options& options = m_windows.form1.options;
    const int player = m_random.roll(kPegColourCount);
    m_state.PlayerPegColour = player;
    const forms::PicturePtr& playerPeg = options.ImgPegChoix[player].picture();
    for (forms::Image* image : {&table.ImgGWP,
             &table.ImgColorPlyr,
             &table.ImgPeg1Player,
             &table.ImgPeg2Player,
             &table.ImgOnBoardPyr}) {
        image->setPicture(playerPeg);
    }
    table.ImgBulbPlyr.setPicture(m_services.thermometerBulb(player));
    table.ImgThermoPlyr.setPicture(m_services.thermometerBar(player));

    // Player colour 6, for example, rolls five faces, and a 3 gives the computer colour 7. The two
    // sides therefore do not share a colour.
    const int computer = PegColourRule(player, m_random.roll(pegColourRuleFaces(player)));
    m_state.ComputerPegColour = computer;
    m_windows.form1.layout.ShapeFramePC.move(Pixels {0}, Pixels {0});
    m_windows.form1.layout.ShapeFramePlyr.move(Pixels {0}, Pixels {0});
    const forms::PicturePtr& computerPeg = options.ImgPegChoix[computer].picture();
    for (forms::Image* image : {&table.ImgGWC,
             &table.ImgColorPC,
             &table.ImgPeg1Com,
             &table.ImgPeg2Com,
             &table.ImgOnBoardPC}) {
        image->setPicture(computerPeg);
    }
    table.ImgBulbPC.setPicture(m_services.thermometerBulb(computer));
    table.ImgThermoPC.setPicture(m_services.thermometerBar(computer));
    // The colour values are stored along with the numbers, as Layout::setPegColours does, so that
    // the painted bar boards match the peg pictures.
    m_state.PegColourStorePlayer = PegColourTable(player);
    m_state.PegColourStoreComputer = PegColourTable(computer);
}

void PlayStart::takeOverBackdrop()
{
    windows::Form3& backdrop = m_windows.form3;
    // Without a loaded backdrop window there is no picture to take, and BackdropOn and
    // SplashBackdropFlag stay as they are.
    if (!backdrop.loaded()) {
        return;
    }
    // Hiding first does no harm, because backdropImage reads the window's own surface and not the
    // screen.
    backdrop.hide();
    m_windows.form1.setPicture(backdropImage(backdrop));
    // Without a margin the decorations have no room to show around the play area. With one,
    // BackdropOn is left alone, and DecorationSwitch may change it later.
    if (!m_state.ScreenHasMargin) {
        m_state.BackdropOn = "OFF";
    }
    // Cleared once the picture has been taken; from then on the tiler no longer redraws the
    // pattern.
    m_state.SplashBackdropFlag.clear();
    m_windows.form1.bringToFront();
}

} // namespace corvandel::layout

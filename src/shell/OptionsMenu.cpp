// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsMenu.h"

#include "shell/OptionsServices.h"
#include "shell/SoundEffects.h"
#include "windows/Form1.h"

#include <array>

namespace corvandel::shell {

namespace {

using namespace forms::literals;
using forms::Twips;

// The tops lie 360 twips apart, from 330 to 330 + 7 * 360 = 2850.
constexpr std::array<int, 8> kEntryTops {330, 690, 1050, 1410, 1770, 2130, 2490, 2850};

// The frame is measured in pixels, the parts inside it in twips.
struct MenuHeights
{
    forms::Pixels frame;
    Twips border;
    Twips background;
    Twips catcher;
};

// The two sets differ by the room for the "Cancel Game" entry: border and background grow by 355
// twips and the catcher by 365, close to the 360 between entries.
constexpr MenuHeights kBetweenGames {201_px, 3020_tw, 2780_tw, 2530_tw};
constexpr MenuHeights kDuringAGame {225_px, 3375_tw, 3135_tw, 2895_tw};

} // namespace

// The handlers capture this object, so the form must outlive it and the destructor must clear each
// of them.
OptionsMenu::OptionsMenu(windows::Form1& form1,
    OptionsServices& services,
    UtilitiesState& utilities,
    SoundEffects& sounds)
    : m_form1(form1)
    , m_services(services)
    , m_utilities(utilities)
    , m_sounds(sounds)
{
    windows::Form1Options& options = m_form1.options;
    options.LblMainOps.onClick = [this] { LblMainOps_Click(); };
    options.ImgHideOptions.onClick = [this] { ImgHideOptions_Click(); };
    options.LabelBckColor2.onClick = [this] { m_form1.options.FrameOptions.setVisible(false); };
    options.ImgHideOptions.onMouseMove = [this](const forms::MouseEvent&) {
        ImgHideOptions_MouseMove();
    };
    options.LabelBckColor2.onMouseMove = [this](const forms::MouseEvent&) {
        LabelBckColor2_MouseMove();
    };
}

OptionsMenu::~OptionsMenu()
{
    windows::Form1Options& options = m_form1.options;
    options.LblMainOps.onClick = nullptr;
    options.ImgHideOptions.onClick = nullptr;
    options.LabelBckColor2.onClick = nullptr;
    options.ImgHideOptions.onMouseMove = nullptr;
    options.LabelBckColor2.onMouseMove = nullptr;
}

// The table controls that openMenu hid or disabled are not restored here.
void OptionsMenu::closeOptionsMenu()
{
    m_form1.options.FrameOptions.setVisible(false);
    m_form1.options.LblCancelGame.setFontBold(false);
}

// A second click on the label closes the menu, without a sound.
void OptionsMenu::LblMainOps_Click()
{
    forms::Frame& menu = m_form1.options.FrameOptions;
    if (menu.visible()) {
        menu.setVisible(false);
        return;
    }
    openMenu();
}

void OptionsMenu::openMenu()
{
    windows::Form1Options& options = m_form1.options;
    windows::Form1Table& table = m_form1.table;
    // These three stay hidden or disabled after the menu closes, as no closing path in this class
    // turns them back.
    table.ImgNewGame.setVisible(false);
    table.LblNewGame.setVisible(false);
    table.FramePCCards.setEnabled(false);

    const std::array<forms::Label*, 8> entries = options.menuEntries();
    const std::array<forms::Image*, 8> pictures = options.menuEntryPictures();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Each picture starts 45 twips above its label and is 75 taller, so it frames the text:
        // the first label covers 330 to 525, its picture 285 to 555.
        entries[i]->move(240_tw, Twips {kEntryTops[i]}, 1215_tw, 195_tw);
        pictures[i]->move(255_tw, Twips {kEntryTops[i] - 45}, 1200_tw, 270_tw);
    }

    // Asked once per opening, so the heights and the visibility of the cancel entry agree. A game
    // that starts or ends while the menu is open shows only at the next opening.
    const bool noGame = m_services.NoGameRunning();
    const MenuHeights& heights = noGame ? kBetweenGames : kDuringAGame;
    options.ShapeRight.setShape(forms::ShapeKind::Rectangle);
    options.ShapeRight.setBorderStyle(forms::LineStyle::Solid);
    options.ShapeRight.setBorderWidth(3);
    options.ShapeRight.setFillStyle(forms::FillStyle::Transparent);
    options.ShapeRight.move(0_tw, 0_tw, 1720_tw, heights.border);
    options.Shape2right.setShape(forms::ShapeKind::RoundedRectangle);
    options.Shape2right.setBorderStyle(forms::LineStyle::Transparent);
    options.Shape2right.setFillStyle(forms::FillStyle::Solid);
    options.Shape2right.move(110_tw, 120_tw, 1520_tw, heights.background);
    options.Shape2right.setVisible(true);
    options.LabelBckColor2.move(180_tw, 240_tw, 1360_tw, heights.catcher);
    // The catcher lies over the rounded background and takes its colour, so the two look like one
    // surface.
    options.LabelBckColor2.setBackColor(options.Shape2right.backColor());
    options.LabelBckColor2.setVisible(true);
    options.FrameOptions.setHeight(heights.frame);
    options.LblCancelGame.setVisible(!noGame);
    options.ImgCancelGame.setVisible(!noGame);
    // During a game these two pictures are left as they are.
    if (noGame) {
        table.ImgPts311.setVisible(false);
        table.ImgPts312.setVisible(false);
    }

    // The menu may have been closed with the pointer on the box or on an entry, so the hover looks
    // are reset before it is shown again.
    options.ImgHideOptions.setPicture(m_form1.layout.ImgXoutA.picture());
    for (forms::Label* entry : entries) {
        entry->setFontBold(false);
    }
    options.FrameOptions.move(20_px, 20_px);
    // Shown last, once every part has its place and look.
    options.FrameOptions.setVisible(true);
}

// Unlike a click on the menu's background, closing by the box plays a sound. The name is stored
// first, for SonsHear to play.
void OptionsMenu::ImgHideOptions_Click()
{
    m_form1.options.FrameOptions.setVisible(false);
    m_utilities.SoundName = "KXBHP";
    m_sounds.SonsHear();
}

void OptionsMenu::ImgHideOptions_MouseMove()
{
    forms::Image& closeBox = m_form1.options.ImgHideOptions;
    const forms::PicturePtr& hover = m_form1.layout.ImgXoutB.picture();
    // Mouse moves arrive in quick succession, so the picture is set only when it differs.
    if (closeBox.picture() != hover) {
        closeBox.setPicture(hover);
    }
}

// Stands in for a mouse-leave event: a move over the background means the pointer is no longer on
// the close box or an entry, so both lose their hover look.
void OptionsMenu::LabelBckColor2_MouseMove()
{
    forms::Image& closeBox = m_form1.options.ImgHideOptions;
    const forms::PicturePtr& rest = m_form1.layout.ImgXoutA.picture();
    if (closeBox.picture() != rest) {
        closeBox.setPicture(rest);
    }
    for (forms::Label* entry : m_form1.options.menuEntries()) {
        if (entry->font().bold) {
            entry->setFontBold(false);
        }
    }
}

} // namespace corvandel::shell

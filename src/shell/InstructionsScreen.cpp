// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InstructionsScreen.h"

#include "forms/Desktop.h"
#include "forms/ReadableText.h"
#include "shell/HoverLooks.h"
#include "shell/PanelWindow.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/PanelPlacement.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// Runs the rules screen through handlers hung on controls of two windows, from construction to
// destruction. A click on the options entry disables the main window, lays out and places the
// panel, loads the pictures, shows page 1 and opens the panel modally. The page shown is kept
// nowhere but in the visibility of the page images: showPage sets it and the page label's click
// reads it back. The close box's click must undo the disabling, or the main window would stay
// without input.
constexpr std::array<std::string_view, 3> kPageKeys {
    "Instruct-pix-1", "Instruct-pix-2", "Instruct-pix-3"};

// Keys must match the text of CurrentColourSet exactly, case included. The second value is the
// resource loaded as the background.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kBackgrounds {{
    {"Blue", "INSBCKBLU"},
    {"Gold", "INSBCKGOLD"},
    {"Green", "INSBCKGRN"},
    {"Orange", "INSBCKORNG"},
    {"Pink", "INSBCKPINK"},
    {"Purple", "INSBCKPPL"},
    {"White", "INSBCKWHT"},
}};

} // namespace

InstructionsScreen::InstructionsScreen(const ShellState& state,
    windows::Form1& form1,
    windows::Form2& form2,
    PanelScreenServices& services,
    UtilitiesState& utilities,
    SoundEffects& sounds)
    : m_state(state)
    , m_form1(form1)
    , m_form2(form2)
    , m_services(services)
    , m_utilities(utilities)
    , m_sounds(sounds)
{
    // The handlers capture this, so they are valid only while this object lives; a handler added
    // here must also be cleared in the destructor.
    windows::Form2Instructions& screen = m_form2.instructions;
    m_form1.options.LblInstruct.onClick = [this] { LblInstruct_Click(); };
    screen.LblInstructPage.onClick = [this] { LblInstructPage_Click(); };
    screen.ImgHideInstruct.onClick = [this] { ImgHideInstruct_Click(); };
    screen.LblInstructPage.onMouseMove = [this](const forms::MouseEvent&) {
        setBoldWhenDifferent(m_form2.instructions.LblInstructPage, true);
    };
    screen.ImgHideInstruct.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(true); };
    // The pages lie around the label and the close box, so a move over one of them means the mouse
    // has left both, and both looks are undone.
    for (forms::Image* page : screen.pages()) {
        page->onMouseMove = [this](const forms::MouseEvent&) {
            showCloseBox(false);
            setBoldWhenDifferent(m_form2.instructions.LblInstructPage, false);
        };
    }
}

InstructionsScreen::~InstructionsScreen()
{
    // Both windows are held by reference and can outlive this object; a handler left in place
    // would then call through a dangling pointer.
    windows::Form2Instructions& screen = m_form2.instructions;
    m_form1.options.LblInstruct.onClick = nullptr;
    screen.LblInstructPage.onClick = nullptr;
    screen.ImgHideInstruct.onClick = nullptr;
    screen.LblInstructPage.onMouseMove = nullptr;
    screen.ImgHideInstruct.onMouseMove = nullptr;
    for (forms::Image* page : screen.pages()) {
        page->onMouseMove = nullptr;
    }
}

void InstructionsScreen::LblInstruct_Click()
{
    windows::Form2Instructions& screen = m_form2.instructions;
    m_form1.setEnabled(false);
    m_form1.options.FrameOptions.setVisible(false);
    playSound("KXBMNU");

    // Looks left from an earlier showing are reset before the frame is visible.
    setBoldWhenDifferent(screen.LblInstructPage, false);
    hideOtherPanels(m_form2, screen.FrameInstruct);
    showCloseBox(false);

    screen.ImgHideInstruct.move(10160_tw, 40_tw);
    screen.FrameInstruct.move(0_tw, 0_tw, 10350_tw, 8340_tw);
    m_form2.setWidth(10350_tw);
    m_form2.setHeight(8340_tw);
    screen.FrameInstruct.setVisible(true);
    screen.FrameInstruct.bringToFront();
    screen.LblInstructPage.bringToFront();
    screen.ImgHideInstruct.bringToFront();

    loadPictures();

    // The size is read after setWidth and setHeight, so the centring works with this screen's
    // dimensions and not those of the panel shown before.
    const forms::Size size {m_form2.width(), m_form2.height()};
    const forms::Pixels screenHeight = m_form2.desktop().screenHeight();
    const forms::Point place = m_services.LargeLayout()
        ? windows::CentrePanelOnHand(m_form1, size, screenHeight)
        : windows::centrePanelOnPlayArea(m_form1, size, screenHeight);
    m_form2.move(place.x, place.y);

    m_form2.setCaption(m_state.LanguageIsFrench ? "Instructions Rideror" : "Instructions Cribbage");
    // The mouse that clicked the entry may have left it bold, and the modal panel now takes the
    // mouse.
    setBoldWhenDifferent(m_form1.options.LblInstruct, false);
    showPage(1);

    m_form2.bringToFront();
    m_form2.showModal(m_form1, {});
}

// The three pages of the language shown, then the background of the colour set; a colour set
// outside the table keeps the background shown.
void InstructionsScreen::loadPictures()
{
    // The resource name is the prefix plus a number from 1, so index 0 in French loads "INSTRFRA1"
    // under the key "Instruct-pix-1".
    const std::string prefix = m_state.LanguageIsFrench ? "INSTRFRA" : "INSTRENG";
    for (std::size_t page = 0; page < kPageKeys.size(); ++page) {
        m_services.LoadResourcePicture(kPageKeys[page], prefix + std::to_string(page + 1));
    }
    const std::string colourSet = m_services.CurrentColourSet();
    for (const auto& [set, background] : kBackgrounds) {
        if (set == colourSet) {
            m_services.LoadResourcePicture("InstructBack", background);
        }
    }
}

void InstructionsScreen::showPage(int page)
{
    windows::Form2Instructions& screen = m_form2.instructions;
    const std::array<forms::Image*, 3> pages = screen.pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Exactly one page is visible for 1 to 3; any other number would hide them all.
        pages[i]->setVisible(static_cast<int>(i) + 1 == page);
    }
    screen.LblInstructPage.setCaption("Page " + std::to_string(page) + "/3");
    // Each page and colour set puts another frame under the page number.
    forms::showReadableWhereShown(screen.LblInstructPage, forms::colours::kBlack);
}

void InstructionsScreen::LblInstructPage_Click()
{
    const std::array<forms::Image*, 3> pages = m_form2.instructions.pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->visible()) {
            // Index i is page i + 1, so the next page is i + 2, wrapped: i = 1 gives 2 % 3 + 1 =
            // 3, and i = 2 gives 3 % 3 + 1 = 1. With no page visible the click does nothing.
            showPage(static_cast<int>((i + 1) % pages.size()) + 1);
            return;
        }
    }
}

void InstructionsScreen::ImgHideInstruct_Click()
{
    playSound("KXBZOOMCRD");
    m_form2.hide();
    m_form2.instructions.FrameInstruct.setVisible(false);
    // The main window is touched only while loaded; the panel is hidden in either case.
    if (m_form1.loaded()) {
        showCloseBox(false);
        m_form1.setEnabled(true);
    }
}

void InstructionsScreen::showCloseBox(bool hover)
{
    showScreenCloseBox(m_form1, m_form2.instructions.ImgHideInstruct, hover);
}

void InstructionsScreen::playSound(const char* name)
{
    m_utilities.SoundName = name;
    m_sounds.SonsHear();
}

} // namespace corvandel::shell

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupChain.h"

#include "forms/MessageBox.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "shell/AboutTexts.h"
#include "shell/DataFolderNotice.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/LinkOnButton.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/SoundEffects.h"
#include "shell/StartupServices.h"
#include "shell/StartupSettings.h"
#include "shell/SystemUtilities.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <string>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// The splash's colour variants: its foreground and background pictures and the panel window's
// own background.
struct SplashVariant
{
    const char* foreground; // "BX-pic"
    const char* background; // "CM-pic"
    const char* window; // "Form2About"
};

// The count 17 is repeated in the roll of loadPanelWindow, so a row added or removed here means
// changing both. A window background turns up as often as it has rows: SCRBCKBLU has 4 of the 17,
// SCRBCKPINK 1.
constexpr std::array<SplashVariant, 17> kSplashVariants = {{
    {"BX-BLU-1", "CM-BLU-1", "SCRBCKBLU"},
    {"BX-BLU-2", "CM-BLU-2", "SCRBCKBLU"},
    {"BX-BLU-3", "CM-BLU-3", "SCRBCKBLU"},
    {"BX-BLU-4", "CM-BLU-4", "SCRBCKBLU"},
    {"BX-WHT-1", "CM-WHT-1", "SCRBCKWHT"},
    {"BX-WHT-2", "CM-WHT-2", "SCRBCKWHT"},
    {"BX-WHT-3", "CM-WHT-3", "SCRBCKWHT"},
    {"BX-ORNG-1", "CM-ORNG-1", "SCRBCKORNG"},
    {"BX-ORNG-2", "CM-ORNG-2", "SCRBCKORNG"},
    {"BX-ORNG-3", "CM-ORNG-3", "SCRBCKORNG"},
    {"BX-GOLD-1", "CM-GOLD-1", "SCRBCKGOLD"},
    {"BX-GOLD-2", "CM-GOLD-2", "SCRBCKGOLD"},
    {"BX-PINK", "CM-PINK", "SCRBCKPINK"},
    {"BX-PPL-1", "CM-PPL-1", "SCRBCKPPL"},
    {"BX-PPL-2", "CM-PPL-2", "SCRBCKPPL"},
    {"BX-GRN-1", "CM-GRN-1", "SCRBCKGRN"},
    {"BX-GRN-2", "CM-GRN-2", "SCRBCKGRN"},
}};

// The start window's height once it shows the top of the start panel; it is centred for it.
constexpr forms::Twips kStartPanelHeight = 3760_tw;

// Where a window of `size` is centred on a screen of `screen`: half the difference, or 0 when
// the window does not fit.
forms::Twips centredOn(forms::Twips screen, forms::Twips size)
{
    // A window larger than the screen starts at the top or left edge instead of at a negative
    // position that would cut off its beginning.
    if (screen <= size) {
        return 0_tw;
    }
    return forms::Twips::fromDouble((screen - size).value / 2.0);
}

} // namespace

StartupChain::StartupChain(ShellState& state, ShellWindows windows, Services services)
    : m_state(state)
    , m_windows(windows)
    , m_services(services)
{
    // The handlers only wire the chain up: nothing is loaded until the windows and timers fire.
    // Each one captures this object, which is why the destructor must take them all off again.
    m_windows.form2.onLoad = [this] { loadPanelWindow(); };
    m_windows.form2.onUnload = [this] { m_services.music.closeMusicDevice(); };
    m_windows.form2.screenWatch.TimerEcran.onTimer = [this] { screenCheckTick(); };
    m_windows.frmPeriod.loading.TimerNext.onTimer = [this] { stagedLoadingTick(); };
    m_windows.form1.onLoad = [this] { loadMainWindow(); };
    m_windows.form1.start.TimerSetupz.onTimer = [this] { setupTick(); };
}

StartupChain::~StartupChain()
{
    // The controls are reached through m_windows, so the windows must still exist when the chain
    // is destroyed.
    m_windows.form2.onLoad = nullptr;
    m_windows.form2.onUnload = nullptr;
    m_windows.form2.screenWatch.TimerEcran.onTimer = nullptr;
    m_windows.frmPeriod.loading.TimerNext.onTimer = nullptr;
    m_windows.form1.onLoad = nullptr;
    m_windows.form1.start.TimerSetupz.onTimer = nullptr;
}

// The order matters for the windows loaded later: LoadStartupSettings reads holdsSingleInstance
// and loadMainWindow asks for the large layout, so the instance answer and the screen measure must
// both be in before frmPeriod is loaded at the end.
void StartupChain::loadPanelWindow()
{
    windows::Form2& form2 = m_windows.form2;
    form2.setPicture(nullptr);
    form2.setEnabled(false);

    // Asked before anything touches the data folder: a second copy leaves its files alone.
    // Pictures decode from memory, so no temporary picture file is made.
    m_state.holdsSingleInstance = m_services.machine.acquireSingleInstance();

    // The roll must lie between 1 and 17 for the index to fit: a 1 takes row 0, BX-BLU-1, and a 17
    // takes row 16, BX-GRN-2.
    const SplashVariant& variant =
        kSplashVariants[static_cast<std::size_t>(m_services.random.roll(17) - 1)];
    m_services.pictures.LoadResourcePicture("BX-pic", variant.foreground);
    m_services.pictures.LoadResourcePicture("CM-pic", variant.background);
    m_services.pictures.LoadResourcePicture("Form2About", variant.window);

    showSplash();
    measureScreen();
    m_state.ProgramVersion = kProgramVersion;
    m_state.LocalComputerName = m_services.system.ComputerName();

    form2.setEnabled(true);
    form2.about.FrameAbout.setEnabled(true);
    if (!m_windows.frmPeriod.loaded()) {
        m_windows.frmPeriod.load();
    }
}

// Places every part and centres the window before showing it, so the player does not see the
// controls jump. It leaves the window disabled; loadPanelWindow enables it after the screen
// measure.
void StartupChain::showSplash()
{
    windows::Form2& form2 = m_windows.form2;
    windows::Form2About& about = form2.about;
    about.ImgFrameAboutBckpic.move(0_tw, 0_tw, 2960_tw, 3220_tw);
    about.ImgNow.move(210_tw, 160_tw, 2570_tw, 2880_tw);
    about.ImgAbtTop.move(190_tw, 170_tw);
    about.Label30.move(190_tw, 200_tw);
    about.LblVersionQ.move(760_tw, 520_tw);
    about.ImgUpdater.move(620_tw, 820_tw);
    about.LabelGetVer.move(600_tw, 860_tw);
    about.LabelGetVer.bringToFront();
    about.LblAcknowledge.move(280_tw, 1230_tw);
    about.LblCreditsList.move(180_tw, 1440_tw);
    about.LblCreditsList.bringToFront();
    about.ImgUpdater2.move(620_tw, 2000_tw);
    about.LblWebsitehome.move(600_tw, 2020_tw);
    // A long host name's smaller type lies centred on its button rather than at its top edge.
    fitCaptionOnButton(about.LblWebsitehome, about.ImgUpdater2);
    about.LblWebsitehome.bringToFront();
    about.ImgUpdater3.move(620_tw, 2400_tw);
    about.LblSupport.move(600_tw, 2440_tw);
    about.LblSupport.bringToFront();
    about.Label34.move(120_tw, 2800_tw);
    m_state.CreditsState = "done";

    form2.setBackColor(forms::colours::kWhite);
    about.FrameAbout.setBackColor(forms::colours::kWhite);
    form2.setWidth(3320_tw);
    form2.setHeight(3620_tw);
    about.FrameAbout.move(200_tw, 200_tw, 2960_tw, 3220_tw);
    about.FrameAbout.setVisible(true);

    const platform::ScreenSize screen = m_services.machine.screenSize();
    // The two sizes repeat the width and height set above and must change with them. At 1024 by
    // 768 pixels the window goes to (15360 - 3320) / 2 = 6020 and (11520 - 3620) / 2 = 3950.
    form2.move(centredOn(forms::toTwips(forms::Pixels {screen.widthPx}), 3320_tw),
        centredOn(forms::toTwips(forms::Pixels {screen.heightPx}), 3620_tw));
    showAboutTextsReadable(about);
    form2.show();
    form2.setEnabled(false);
    form2.bringToFront();
}

// The screen in twips divided by 15 is its size in pixels.
void StartupChain::measureScreen()
{
    m_services.layout.measureScreenAtStart();
    m_state.StartHeightPx = m_services.layout.lastScreenMeasure().heightPx;
}

// Spreads the window loads over ticks 3, 7 and 10, so that no single tick has to do them all. A
// window that is already loaded is skipped, but its tick still counts.
void StartupChain::stagedLoadingTick()
{
    ++m_state.StagedLoadTicks;
    switch (m_state.StagedLoadTicks) {
    case 3:
        if (!m_windows.form3.loaded()) {
            m_windows.form3.load();
        }
        break;
    case 7:
        if (!m_windows.formServer.loaded()) {
            m_windows.formServer.load();
        }
        break;
    case 10:
        if (!m_windows.formClient.loaded()) {
            m_windows.formClient.load();
        }
        break;
    default:
        break;
    }
    if (m_state.StagedLoadTicks >= 13) {
        m_windows.frmPeriod.loading.TimerNext.setEnabled(false);
        // Left at 12, so that if the timer is switched on again the next tick counts 13, loads
        // nothing and stops it once more.
        m_state.StagedLoadTicks = 12;
    }
}

void StartupChain::loadMainWindow()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Start& start = form1.start;
    windows::Form1Table& table = form1.table;

    form1.setWidth(4800_tw);
    start.ImgTop.setWidth(4800_tw);
    start.ImgBottom.setWidth(4800_px);
    form1.setHeight(2775_tw);

    const platform::ScreenSize screen = m_services.machine.screenSize();
    // Centred for the later height of 3760, not for the 2775 just set, so growStartWindow can
    // raise the height without moving the window. On a screen 768 pixels high the top is (11520 -
    // 3760) / 2 = 3880.
    form1.move(centredOn(forms::toTwips(forms::Pixels {screen.widthPx}), 4800_tw),
        centredOn(forms::toTwips(forms::Pixels {screen.heightPx}), kStartPanelHeight));

    start.Frame1.move(0_px, 184_px);
    start.PicTopBrdr.setWidth(4830_px);
    start.ImgCloseWndw.setLeft(4600_tw);
    table.ImgBckPic.move(0_tw, 0_tw);
    // Relies on the measure taken in loadPanelWindow. FrameBoxes keeps 20 pixels free on all
    // sides: 20 + 984 + 20 = 1024 by 20 + 728 + 20 = 768 in the large layout, and 800 by 600 in
    // the other.
    if (m_services.layout.LargeLayout()) {
        start.ImgRight.setLeft(12020_px);
        start.ImgBolt2.setLeft(12030_px);
        table.FrameBoxes.move(20_px, 20_px, 984_px, 728_px);
        table.ImgBckPic.move(0_tw, 0_tw, 15060_tw, 11220_tw);
    } else {
        start.ImgRight.setLeft(11670_px);
        start.ImgBolt2.setLeft(11680_px);
        table.FrameBoxes.move(20_px, 20_px, 760_px, 560_px);
        table.ImgBckPic.move(0_tw, 0_tw, 11700_tw, 8700_tw);
    }
    table.FramePCCards.setWidth(572_px);
    table.FramePCCards.setHeight(273_px);
    table.FramePlayerCards.setWidth(572_px);
    table.FramePlayerCards.setHeight(273_px);
    start.LblPeriodTtl.setWidth(4160_tw);

    table.ImgPeg1Com.move(210_tw, 7460_tw);
    table.ImgPeg2Com.move(210_tw, 7680_tw);
    table.ImgPeg1Player.move(450_tw, 7460_tw);
    table.ImgPeg2Player.move(450_tw, 7680_tw);

    // Comes last because it can switch TimerSetupz on, and the set-up steps driven by that timer
    // build on the layout above.
    m_services.settings.LoadStartupSettings();
}

// The steps wait for exact counts of SetupTicks: the skin at 5, the splash off at 7, the start
// window grown at 10. Each step also leaves a marker behind, so it cannot run twice even if the
// count came round again.
void StartupChain::setupTick()
{
    windows::Form1Start& start = m_windows.form1.start;
    // LoadStartupSettings sets this marker when the single instance was not obtained. Leaving
    // before the count goes up means that the second copy gets no skin and no start window, and
    // the new marker keeps a further tick from asking for the quit again.
    if (m_state.SecondInstanceMarker == "Loading Twice") {
        start.TimerSetupz.setEnabled(false);
        m_state.SecondInstanceMarker = "Unload";
        m_services.shutdown.QuitAll();
        return;
    }
    ++m_state.SetupTicks;
    if (m_state.SetupTicks == 5 && m_state.StartupSkinDone.empty()) {
        m_state.StartupSkinDone = "Done";
        m_services.skin.PickStartupSkin();
        // The skin gives the version its colour while the splash still shows.
        showAboutTextsReadable(m_windows.form2.about);
    }
    if (m_state.SetupTicks == 7 && m_state.StartupStage == "SetupLoading"
        && m_state.SplashHidden.empty()) {
        hideSplash();
    }
    if (m_state.SetupTicks == 10 && m_state.StartupStage == "SetupLoading"
        && m_state.LoadingGameMarker.empty()) {
        growStartWindow();
    }
    // growStartWindow sets Done, so tick 10 normally stops the timer within the same call. The
    // count 16 lies past every step, so a timer switched on again would repeat none of them.
    if (m_state.StartupStage == "Done") {
        start.TimerSetupz.setEnabled(false);
        m_state.SetupTicks = 16;
        m_state.StartupStage = "Completed";
    }
    // Ends the timer at tick 24 if the stage has not reached Done by then, so it cannot run on
    // without end.
    if (m_state.SetupTicks > 23) {
        m_state.SetupTicks = 16;
        start.TimerSetupz.setEnabled(false);
    }
}

void StartupChain::hideSplash()
{
    windows::Form2& form2 = m_windows.form2;
    form2.about.FrameAbout.setVisible(false);
    form2.hide();
    form2.setEnabled(true);
    if (!m_windows.form1.visible()) {
        m_windows.form1.show();
    }
    // Takes back the white that showSplash gave the window and its frame.
    form2.setBackColor(forms::colours::kButtonFace);
    form2.about.FrameAbout.setBackColor(forms::colours::kButtonFace);
    m_state.SplashHidden = "Done";
}

void StartupChain::growStartWindow()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Start& start = form1.start;
    m_services.utilities.SoundName = "KXBFRMZ";
    m_services.sounds.SonsHear();
    form1.setHeight(kStartPanelHeight);
    form1.bringToFront();
    start.ImgCloseWndw.setLeft(4600_tw);
    start.ImgCloseWndw.setVisible(true);
    start.ImgTop.setWidth(4800_tw);
    // A screen too small keeps saying so: agreeing is refused there.
    const bool french = m_state.LanguageIsFrench;
    if (m_state.StartHeightPx < 600) {
        start.LblPeriodTtl.setCaption(std::string(
            french ? captions::kSmallScreenTitleFrench : captions::kSmallScreenTitleEnglish));
    } else {
        start.LblPeriodTtl.setCaption(
            french ? "Jouer au Rideror de Corvandel" : "Play Corvandel Cribbage Game");
    }
    // Must be set before ApplyColourSet starts the tiling: onStartupSkinFinished returns at once
    // unless it finds PrepareCrib, and the main window would then not be enabled there.
    m_state.StartupState = "PrepareCrib";
    m_state.StartupStage = "Done";
    m_state.LoadingGameMarker = "LoadingGame";
    m_services.skin.ApplyColourSet();
}

void StartupChain::screenCheckTick()
{
    // The timer can tick before the main window is loaded, when there is no game window to adapt
    // yet.
    if (!m_windows.form1.loaded()) {
        return;
    }
    // The check gets the last measure and ScreenChanged is read straight after it. EcranResize
    // measures again, so the next tick works from the new size.
    m_services.system.CheckScreenResolution(m_services.layout.lastScreenMeasure());
    if (m_services.utilities.ScreenChanged == "Change") {
        m_services.layout.EcranResize();
    }
}

void StartupChain::onStartupSkinFinished()
{
    // A tiling that ends at any other time leaves here. Moving on to CribGameLoaded below means
    // that a second report of the end does not show the notice again.
    if (m_state.StartupState != "PrepareCrib") {
        return;
    }
    m_windows.form1.setEnabled(true);
    m_state.StartupState = "CribGameLoaded";
    tellWhenNothingIsKept();
}

// Once, on screen: a player who starts the game from a menu never sees the error stream.
void StartupChain::tellWhenNothingIsKept()
{
    const bool french = m_state.LanguageIsFrench;
    const std::string notice = dataFolderNotice(m_services.machine.dataFolderProblem(), french);
    if (notice.empty()) {
        return;
    }
    forms::MessageBox::ask(m_windows.form1,
        noticeTitle(french),
        notice,
        forms::MessageButtons::Ok,
        forms::MessageIcon::Warning,
        {});
}

} // namespace corvandel::shell

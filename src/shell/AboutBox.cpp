// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutBox.h"

#include "forms/Desktop.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/AboutTexts.h"
#include "shell/HoverLooks.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/LinkOnButton.h"
#include "shell/PanelWindow.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/WebSiteAddress.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/PanelPlacement.h"
#include "windows/StatusLineColour.h"
#include "windows/frmUpdate.h"

#include <array>
#include <chrono>
#include <utility>
#include <vector>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// A link under the mouse.
constexpr forms::Colour kLinkBlue = forms::rgb(0, 0, 255);

constexpr std::string_view kHomePage = "/index.php";
constexpr std::string_view kContributionPage = "/Cribbage-Contribution.php";

// What a mouse move over a control of the about box does to each link.
enum class LinkLook
{
    Keep,
    Blue,
    Rest,
};

// The looks of the updater link, the home-page link and the contribution link, in that order.
using LinkLooks = std::array<LinkLook, 3>;

// Short names for the rows of the hover table in the constructor. In the order of LinkLooks, {K,
// B, R} leaves the updater link alone, turns the home-page link blue and puts the contribution
// link at rest.
constexpr LinkLook K = LinkLook::Keep;
constexpr LinkLook B = LinkLook::Blue;
constexpr LinkLook R = LinkLook::Rest;

// The about box's tube colour names and the codes of their pictures.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kTubeCodes {{
    {"Blue1", "BLU-1"},
    {"Blue2", "BLU-2"},
    {"Blue3", "BLU-3"},
    {"Blue4", "BLU-4"},
    {"Gold1", "GOLD-1"},
    {"Gold2", "GOLD-2"},
    {"Green1", "GRN-1"},
    {"Green2", "GRN-2"},
    {"Orng1", "ORNG-1"},
    {"Orng2", "ORNG-2"},
    {"Orng3", "ORNG-3"},
    {"Pink", "PINK"},
    {"Purp1", "PPL-1"},
    {"Purp2", "PPL-2"},
    {"White1", "WHT-1"},
    {"White2", "WHT-2"},
    {"White3", "WHT-3"},
}};

// Keyed by the name of the colour set, which is spelled otherwise than a tube colour ("Orange"
// here, "Orng1" above), so the two tables cannot share keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kWindowBackgrounds {{
    {"Blue", "SCRBCKBLU"},
    {"Gold", "SCRBCKGOLD"},
    {"Green", "SCRBCKGRN"},
    {"Orange", "SCRBCKORNG"},
    {"Pink", "SCRBCKPINK"},
    {"Purple", "SCRBCKPPL"},
    {"White", "SCRBCKWHT"},
}};

// Finds an exact name in a table of either size. The view returned points into a string literal
// and stays valid after the call; an empty one means no entry, which the callers take as "leave
// the picture as it is".
template <std::size_t N>
std::string_view lookUp(
    const std::array<std::pair<std::string_view, std::string_view>, N>& table, std::string_view key)
{
    for (const auto& [name, value] : table) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

} // namespace

// Hooks this object to the controls of both forms. The handlers capture `this` and the members are
// references, so the forms, the state and the services have to outlive the box. Afterwards
// everything runs from events: LblAboutPix_Click fills and shows the panel and starts the timer,
// and TimerAbout_Timer changes the credits and at last calls closeAboutBox.
AboutBox::AboutBox(ShellState& state,
    windows::Form1& form1,
    windows::Form2& form2,
    windows::frmUpdate& updater,
    std::string_view WebSiteHost,
    Services services)
    : m_state(state)
    , m_form1(form1)
    , m_form2(form2)
    , m_updater(updater)
    , m_webSiteHost(WebSiteHost)
    , m_services(services)
{
    windows::Form2About& about = m_form2.about;
    m_form1.options.LblAboutPix.onClick = [this] { LblAboutPix_Click(); };
    about.TimerAbout.onTimer = [this] { TimerAbout_Timer(); };
    // Its ticks swap the credits and close the box: once the box has given way (to the updater,
    // or the panel window to another screen), they would act on a screen the player opened.
    about.TimerAbout.belongTo(about.FrameAbout);
    about.LabelGetVer.onClick = [this] { LabelGetVer_Click(); };
    about.LblWebsitehome.onClick = [this] { openWebPage(m_form2.about.LblWebsitehome, kHomePage); };
    about.LblSupport.onClick = [this] { openWebPage(m_form2.about.LblSupport, kContributionPage); };

    // A setting that names no host gives no links.
    const std::optional<std::string> hostName = webSiteHostName(m_webSiteHost);
    about.LblWebsitehome.setCaption(hostName ? " " + *hostName + " " : std::string());
    // Fitted once the caption is set, because the length of the host name depends on the setting.
    fitCaptionOnButton(about.LblWebsitehome, about.ImgUpdater2);
    about.LblWebsitehome.setEnabled(hostName.has_value());
    about.LblSupport.setEnabled(hostName.has_value());
    if (!hostName) {
        platform::logWarning("WebSiteHost \"" + m_webSiteHost + "\" names no web site: no links");
    }

    // In the order of LinkLooks: the mouse-move handler pairs links[i] with looks[i].
    const std::array<forms::Label*, 3> links {
        &about.LabelGetVer, &about.LblWebsitehome, &about.LblSupport};
    // Moving off a link is noticed only by a move over one of its neighbours, so the labels and
    // pictures around the links have rows that put them at rest.
    const std::vector<std::pair<forms::Control*, LinkLooks>> hovers {
        {&about.LabelGetVer, {B, K, K}},
        {&about.LblWebsitehome, {K, B, R}},
        {&about.LblSupport, {R, R, B}},
        {&about.LblCreditsList, {R, R, K}},
        {&about.LblVersionQ, {R, R, K}},
        {&about.ImgFrameAboutBckpic, {R, R, K}},
        {&about.ImgNow, {R, R, R}},
        {&about.LblAcknowledge, {R, K, K}},
        {&about.Label34, {K, K, R}},
    };
    for (const auto& hover : hovers) {
        // `links` and `looks` are captured by copy, since the locals they come from end with the
        // constructor.
        hover.first->onMouseMove = [this, links, looks = hover.second](const forms::MouseEvent&) {
            for (std::size_t i = 0; i < links.size(); ++i) {
                if (looks[i] == LinkLook::Blue) {
                    // The blue may be shifted to a shade that reads on the link's button.
                    setForeColorWhenDifferent(
                        *links[i], readableLinkColour(m_form2.about, *links[i], kLinkBlue));
                } else if (looks[i] == LinkLook::Rest) {
                    restLink(*links[i]);
                }
            }
        };
    }
}

// The controls belong to the forms, so a handler left on them would call through a `this` that no
// longer exists.
AboutBox::~AboutBox()
{
    windows::Form2About& about = m_form2.about;
    m_form1.options.LblAboutPix.onClick = nullptr;
    about.TimerAbout.onTimer = nullptr;
    about.LabelGetVer.onClick = nullptr;
    about.LblWebsitehome.onClick = nullptr;
    about.LblSupport.onClick = nullptr;
    // The same nine controls as in the constructor's hover table; a row added there needs its
    // control here as well. The casts give the list one element type.
    for (forms::Control* control : {static_cast<forms::Control*>(&about.LabelGetVer),
             static_cast<forms::Control*>(&about.LblWebsitehome),
             static_cast<forms::Control*>(&about.LblSupport),
             static_cast<forms::Control*>(&about.LblCreditsList),
             static_cast<forms::Control*>(&about.LblVersionQ),
             static_cast<forms::Control*>(&about.ImgFrameAboutBckpic),
             static_cast<forms::Control*>(&about.ImgNow),
             static_cast<forms::Control*>(&about.LblAcknowledge),
             static_cast<forms::Control*>(&about.Label34)}) {
        control->onMouseMove = nullptr;
    }
}

// Dresses the panel completely before the window is shown. The order counts: the size is needed
// for the place, and the pictures for the text colours.
void AboutBox::LblAboutPix_Click()
{
    windows::Form2About& about = m_form2.about;
    // Read before the panel is made visible below; later it could not tell a box opened again from
    // a new one.
    const bool alreadyShown = about.FrameAbout.shown();
    // closeAboutBox enables the main window again, unless the updater is loaded by then.
    m_form1.setEnabled(false);
    m_form1.options.FrameOptions.setVisible(false);
    setBoldWhenDifferent(m_form1.options.LblAboutPix, false);

    m_form2.setBackColor(forms::colours::kWhite);
    about.FrameAbout.setBackColor(forms::colours::kWhite);
    about.ImgAbtTop.setPicture(m_form1.layout.ImgTop2.picture());
    hideOtherPanels(m_form2, about.FrameAbout);
    m_form2.setWidth(3360_tw);
    m_form2.setHeight(3620_tw);

    // A colour set outside the table leaves the background picture as it was.
    if (const std::string_view background =
            lookUp(kWindowBackgrounds, m_services.screens.CurrentColourSet());
        !background.empty()) {
        m_services.screens.LoadResourcePicture("Form2About", background);
    }

    // Leaves a border of 200 twips on every side: 3360 - 2 x 200 = 2960 wide and 3620 - 2 x 200 =
    // 3220 high.
    about.FrameAbout.move(200_tw, 200_tw, 2960_tw, 3220_tw);
    about.FrameAbout.setVisible(true);
    about.FrameAbout.bringToFront();

    // Works from the window's width and height, so it has to follow setWidth and setHeight.
    const forms::Point place = windows::CentrePanelOnHand(
        m_form1, {m_form2.width(), m_form2.height()}, m_form2.desktop().screenHeight());
    m_form2.move(place.x, place.y);
    m_form2.setCaption(m_state.LanguageIsFrench ? "À-Propos Rideror" : "About Cribbage");

    loadPictures();

    about.Label30.setForeColor(m_form1.table.LblPeriodTtl2.foreColor());
    // One resting colour for all six labels, so that a link left blue by an earlier showing starts
    // at rest.
    const forms::Colour rest = about.LblVersionQ.foreColor();
    for (forms::Label* label : {&about.LabelGetVer,
             &about.LblAcknowledge,
             &about.LblCreditsList,
             &about.LblWebsitehome,
             &about.LblSupport,
             &about.Label34}) {
        label->setForeColor(rest);
    }
    // Comes after the pictures are loaded, because the colours are judged against what lies under
    // each text.
    showAboutTextsReadable(about);

    // The roll picks which credits come first. CreditsState records the choice, so that the first
    // tick can show the other one.
    if (m_services.random.roll(6) <= 3) {
        showCredits(Credits::Graphics);
        m_state.CreditsState = "Graphics";
    } else {
        showCredits(Credits::Music);
        m_state.CreditsState = "Music";
    }

    m_form2.show(m_form1);
    m_form2.setEnabled(true);
    m_form2.bringToFront();

    // A box opened again while it shows keeps its count; a timer left from a box that gave way
    // before its end counts anew for this one.
    if (!about.TimerAbout.running() || !alreadyShown) {
        // Two ticks make up the showing: the credits change after 3.5 seconds and the box closes
        // after 7.
        about.TimerAbout.setInterval(std::chrono::milliseconds {3500});
        about.TimerAbout.setEnabled(true);
    }
    // SonsHear takes no argument, so the sound is named in the shared state before the call.
    m_services.utilities.SoundName = "KXBMNU";
    m_services.sounds.SonsHear();
}

// The background picture by the skin's tube colour, the foreground picture by its tip colour; a
// name outside the table keeps the picture shown.
void AboutBox::loadPictures()
{
    // Both pictures use the same codes under their own prefix: "Blue1" gives "CM-BLU-1" as tube
    // colour and "BX-BLU-1" as tip colour.
    PanelScreenServices& screens = m_services.screens;
    if (const std::string_view code = lookUp(kTubeCodes, screens.TubeColourName()); !code.empty()) {
        screens.LoadResourcePicture("CM-pic", "CM-" + std::string(code));
    }
    if (const std::string_view code = lookUp(kTubeCodes, screens.TubeTipColourName());
        !code.empty()) {
        screens.LoadResourcePicture("BX-pic", "BX-" + std::string(code));
    }
}

// Sets the two labels and leaves CreditsState to the caller. Only LblAcknowledge follows the
// language; the list has one text for both.
void AboutBox::showCredits(Credits credits)
{
    const bool french = m_state.LanguageIsFrench;
    windows::Form2About& about = m_form2.about;
    if (credits == Credits::Graphics) {
        about.LblAcknowledge.setCaption(std::string(
            french ? captions::kGraphicsCreditsFrench : captions::kGraphicsCreditsEnglish));
        about.LblCreditsList.setCaption(std::string(captions::kGraphicsCreditsList));
    } else {
        about.LblAcknowledge.setCaption(
            std::string(french ? captions::kMusicCreditsFrench : captions::kMusicCreditsEnglish));
        about.LblCreditsList.setCaption(std::string(captions::kMusicCreditsList));
    }
}

// CreditsState decides what a tick does: "Graphics" or "Music" brings the other credits and
// becomes "Done", and any other value closes the box. A box opened with "Music" thus shows the
// graphics credits on the first tick and closes on the second.
void AboutBox::TimerAbout_Timer()
{
    if (m_state.CreditsState == "Graphics") {
        showCredits(Credits::Music);
        m_state.CreditsState = "Done";
        return;
    }
    if (m_state.CreditsState == "Music") {
        showCredits(Credits::Graphics);
        m_state.CreditsState = "Done";
        return;
    }
    closeAboutBox();
}

// Hides the panel and hands the screen back to the main window, or to the updater if that is
// loaded. Each part is changed only if it is not yet in its final state, so a second call does no
// harm.
void AboutBox::closeAboutBox()
{
    windows::Form2About& about = m_form2.about;
    if (m_form1.loaded() && !m_updater.loaded() && !m_form1.enabled()) {
        m_form1.setEnabled(true);
    }
    // While the updater is loaded the main window has to stay disabled, so the end of the about
    // box must not free it.
    if (m_form1.loaded() && m_updater.loaded()) {
        if (m_form1.enabled()) {
            m_form1.setEnabled(false);
        }
        m_updater.bringToFront();
    }
    if (about.FrameAbout.visible()) {
        about.FrameAbout.setVisible(false);
    }
    if (m_form2.visible()) {
        m_form2.hide();
    }
    // Other panels share this window, so it is left enabled for the next one.
    if (!m_form2.enabled()) {
        m_form2.setEnabled(true);
    }
    // A further tick would find "Done" and close again. LblAboutPix_Click also relies on the stop:
    // a timer that is not running is given a full new count.
    about.TimerAbout.setEnabled(false);
}

// With the main window loaded, a click counts only while PicturePobbin is visible; otherwise it
// returns before anything has changed.
void AboutBox::LabelGetVer_Click()
{
    if (m_form1.loaded()) {
        if (!m_form1.table.PicturePobbin.visible()) {
            return;
        }
        if (m_form1.enabled()) {
            m_form1.setEnabled(false);
        }
    }
    restLink(m_form2.about.LabelGetVer);
    // An updater already loaded is not opened a second time; closeAboutBox brings that one to the
    // front.
    if (m_form1.loaded() && !m_updater.loaded()) {
        m_services.screens.openUpdater();
    }
}

// Opens the page in the player's browser; a page that cannot be opened is told on the status
// line.
void AboutBox::openWebPage(forms::Label& link, std::string_view path)
{
    // Put at rest by hand, since the mouse may next move in the browser's window, where no handler
    // of this box runs.
    restLink(link);
    // Without an address the click ends silently; the constructor has already logged a setting
    // that names no host.
    const std::optional<std::string> address = webSiteAddress(m_webSiteHost, path);
    if (!address) {
        return;
    }
    const common::Status opened = m_services.browser.openWebPage(*address);
    if (opened) {
        return;
    }
    // The log gets the error itself, the player a general message in the chosen language.
    platform::logWarning(opened.error());
    forms::Label& status = m_form1.table.Lblinfo2;
    status.setCaption(std::string(
        m_state.LanguageIsFrench ? captions::kNoBrowserFrench : captions::kNoBrowserEnglish));
    windows::colourStatusLine(m_form1, forms::colours::kBlack);
    status.setVisible(true);
}

// The resting colour is read from the version label on each call, so it follows whatever colour
// that label has now.
void AboutBox::restLink(forms::Label& link)
{
    setForeColorWhenDifferent(
        link, readableLinkColour(m_form2.about, link, m_form2.about.LblVersionQ.foreColor()));
}

} // namespace corvandel::shell

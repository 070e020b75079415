// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/Updater.h"

#include "forms/Desktop.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/PageText.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/WebSite.h"
#include "updater/UpdaterTexts.h"
#include "updater/VersionPage.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/PanelPlacement.h"
#include "windows/frmUpdate.h"

#include <system_error>

namespace corvandel::updater {

namespace {

// Runs the update window from opening to closing. Open shows it modally and Form_Load renews the
// values of the opening; the button then drives the work through LblUpdater_Click, which takes its
// own caption as the state to act on. "Verify" starts a countdown on TimerDownload, whose third
// tick reads the version page, and that ends in a failure, a reminder, no update or an offer.
// Transfers are handed to UpdateDownload and the look to UpdaterTheme, which both work on the same
// m_opening. The window may close while the page is read, so openings are counted and compared
// afterwards.
forms::PicturePtr builtInPicture(const platform::Resources& resources, std::string_view name)
{
    const auto bytes = resources.ReadResource(name);
    if (!bytes) {
        // A missing or unreadable picture is logged and becomes null, so the window still opens
        // without it.
        platform::logWarning("the updater's picture " + std::string(name) + " is missing");
        return nullptr;
    }
    auto picture = forms::Picture::fromLastingBytesWhenNeeded(std::as_bytes(*bytes));
    if (!picture) {
        platform::logWarning("the updater's picture " + std::string(name) + ": " + picture.error());
        return nullptr;
    }
    return picture.value();
}

// The pictures are matched to the fields by position alone. They all have the same type, so
// swapping two would still compile and show the wrong picture.
UpdaterDesignPictures designPictures(const platform::Resources& resources)
{
    return {builtInPicture(resources, "DESIGN_ImgBack"),
        builtInPicture(resources, "DESIGN_ImgUpdater"),
        builtInPicture(resources, "EXITWHT"),
        builtInPicture(resources, "DESIGN_ImgXoutB"),
        builtInPicture(resources, "DESIGN_ImgsmSuits_3")};
}

// Half of what `outer` leaves around `inner`, to the nearest twip.
forms::Length centred(forms::Length outer, forms::Length inner)
{
    // An inner length greater than the outer gives a negative offset: (9600 - 12000) / 2 = -1200,
    // so the window overhangs both sides equally.
    return forms::Twips::fromDouble((outer - inner).twips().value / 2.0);
}

} // namespace

// The theme and the download keep references to m_opening, and the download to m_run as well, so
// these must stay declared before them in the class. The handlers capture `this`, which ties them
// to the updater's lifetime; the destructor takes them off again.
Updater::Updater(Windows windows, Services services)
    : m_windows(windows)
    , m_services(std::move(services))
    , m_theme({m_windows.form,
                  m_windows.form1,
                  m_services.shell,
                  m_services.look,
                  m_services.random,
                  m_services.WebSiteHost},
          m_opening,
          designPictures(m_services.resources))
    , m_download({m_windows.form,
          m_run,
          m_opening,
          m_services.download,
          m_services.shell,
          m_services.WebSiteHost,
          m_services.dataFolder})
{
    windows::frmUpdate& form = m_windows.form;
    form.onLoad = [this] { Form_Load(); };
    form.onQueryUnload = [this] {
        m_download.closeTransfers();
        return false;
    };
    form.onUnload = [this] { Form_Unload(); };
    form.LblUpdater.onClick = [this] { LblUpdater_Click(); };
    form.TimerDownload.onTimer = [this] { TimerDownload_Timer(); };
    form.ImgCloseWndw.onClick = [this] { (void)m_windows.form.unload(); };
    form.ImgSmily.onClick = [this] { ImgSmily_Click(); };
    form.ImgSmily.onMouseMove = [this](const forms::MouseEvent&) { ImgSmily_MouseMove(); };
    form.LabelEtat2.onClick = [this] { LabelEtat2_Click(); };
}

// The form is held by reference and may live on, so each handler set by the constructor is removed
// before the members it uses are destroyed. A handler added there needs its line here.
Updater::~Updater()
{
    windows::frmUpdate& form = m_windows.form;
    form.onLoad = nullptr;
    form.onQueryUnload = nullptr;
    form.onUnload = nullptr;
    form.LblUpdater.onClick = nullptr;
    form.TimerDownload.onTimer = nullptr;
    form.ImgCloseWndw.onClick = nullptr;
    form.ImgSmily.onClick = nullptr;
    form.ImgSmily.onMouseMove = nullptr;
    form.LabelEtat2.onClick = nullptr;
}

// When the window is already open, `afterClose` is dropped without being run; the caller learns
// this from the false result.
bool Updater::Open(std::function<void()> afterClose)
{
    if (m_run.frmUpdateLoaded || m_windows.form.loaded()) {
        return false;
    }
    m_windows.form.showModal(m_windows.form1, std::move(afterClose));
    return true;
}

void Updater::Form_Load()
{
    windows::frmUpdate& form = m_windows.form;
    windows::Form1& form1 = m_windows.form1;
    windows::Form2& form2 = m_windows.form2;
    // A new number for each opening lets a check begun in an earlier one see that its window is
    // gone, even if the window has been opened again since.
    ++m_run.openings;
    // Assigned in place, so that the theme and the download, which hold references to this object,
    // see the fresh values too.
    m_opening = UpdaterOpening {};
    form.restoreDesign();

    m_run.frmUpdateLoaded = true;
    placeWindow();
    if (form1.loaded() && form1.enabled()) {
        form1.setEnabled(false);
    }
    form.bringToFront();
    if (form2.about.FrameAbout.visible()) {
        form2.about.FrameAbout.setVisible(false);
    }
    if (form2.visible()) {
        form2.hide();
    }
    form.hideDownloadPanel();

    const std::string ProgramVersion = m_services.shell.ProgramVersion();
    m_opening.LblVerNow = ProgramVersion;
    form.LblCIV.setCaption(texts::kOwnVersion.in(french()) + ProgramVersion);

    // The site's version comes from the last check of this run, since no check has been made in
    // this opening yet. Versions that cannot be compared count as different.
    const auto sameVersion = compareVersions(m_run.SiteVersion, ProgramVersion);
    if (!sameVersion || *sameVersion != std::strong_ordering::equal) {
        m_services.shell.SonsHear("KXBOOR3");
    } else {
        // Rolls of 1, 2, 4 and 6 give the first sound and the others the second.
        const int n = m_services.random.roll(8);
        m_services.shell.SonsHear(
            n == 1 || n == 2 || n == 4 || n == 6 ? "KXBPTYBOX1" : "KXBPTYBOX2");
    }

    // Any value above 2 keeps the timer's code from counting or checking; the button's "Verify"
    // sets it to 0 to begin the countdown.
    m_opening.UpdaterStep = 6;
    m_theme.ApplyUpdaterTheme();
}

void Updater::placeWindow()
{
    windows::frmUpdate& form = m_windows.form;
    const windows::Form1& form1 = m_windows.form1;
    const forms::Desktop& desktop = form.desktop();
    if (form1.loaded()) {
        // With the main window loaded the place is worked out from that window; otherwise the
        // updater is centred on the screen.
        const forms::Point place = windows::CentrePanelOnHand(
            form1, {form.width(), form.height()}, desktop.screenHeight());
        form.move(place.x, place.y);
        return;
    }
    form.move(centred(desktop.screenWidth(), form.width()),
        centred(desktop.screenHeight(), form.height()));
}

// Undoes what Form_Load did to the main window, and clears the flag that makes Open refuse.
void Updater::Form_Unload()
{
    windows::Form1& form1 = m_windows.form1;
    if (form1.loaded()) {
        form1.setEnabled(true);
    }
    m_run.frmUpdateLoaded = false;
}

void Updater::LblUpdater_Click()
{
    windows::frmUpdate& form = m_windows.form;
    const std::string caption = form.LblUpdater.caption();
    // Disabled first, so that a second click cannot start the same action twice. The branches
    // handled here enable it again where another click makes sense; a countdown leaves it disabled
    // until the check has ended.
    form.LblUpdater.setEnabled(false);
    // Both languages are compared, so a caption written before a change of language is still
    // recognised.
    const auto is = [&](const Bilingual& words) {
        return caption == words.english || caption == words.french;
    };
    if (is(texts::kStop)) {
        m_download.stopDownload();
    } else if (is(texts::kRestart)) {
        m_download.restartDownload();
    } else if (is(texts::kVerify)) {
        // A version already read in this opening that is no newer than the program's own is
        // answered from memory, without a countdown or another reading. After a failed reading
        // gotVerNum is false, so the page is tried again.
        if (m_opening.gotVerNum && m_opening.UpdaterStep < 5
            && !isNewerVersion(m_opening.LblVerWhat, m_opening.LblVerNow)) {
            form.LblADV.setCaption(texts::kAvailableVersion.in(french()) + m_opening.LblVerWhat);
            form.LblUpdater.setCaption(texts::kVerify.in(french()));
            form.LblUpdater.setEnabled(true);
            m_opening.UpdaterStep = 0;
            showStatus(texts::kNoUpdateAgain.in(french()));
            return;
        }
        m_opening.UpdaterStep = 0;
        form.TimerDownload.setEnabled(true);
    } else if (is(texts::kDownload)) {
        form.LabelX3.setVisible(false);
        m_download.startDownload();
    } else {
        // A caption with no action here, such as "Finished", leaves the button as it was.
        form.LblUpdater.setEnabled(true);
    }
}

// Counts from 0: the first tick makes the step 1, the second makes it 2, and the third finds 2 and
// checks the site.
void Updater::TimerDownload_Timer()
{
    windows::frmUpdate& form = m_windows.form;
    const std::uint64_t opening = m_run.openings;
    showStatus(texts::kCheckingConnection.in(french()) + platform::urlHost(m_services.WebSiteHost)
        + texts::kEllipsis);
    if (m_opening.UpdaterStep == 2) {
        // Stopped before the page is read, so that no further tick can begin a second check
        // meanwhile.
        form.TimerDownload.setEnabled(false);
        CheckSiteVersion();
        // If the window closed during the check, m_opening may already belong to a new opening,
        // whose step must not be changed.
        if (!form.loaded() || m_run.openings != opening) {
            return;
        }
    }
    // Also reached after a check: a step that the check put back to 0 becomes 1, while 3, an
    // offered download, stays.
    if (m_opening.UpdaterStep <= 1) {
        ++m_opening.UpdaterStep;
    }
}

void Updater::CheckSiteVersion()
{
    const std::uint64_t opening = m_run.openings;
    // Cleared before reading, so that a failure cannot leave an earlier answer valid for the
    // "Verify" button.
    m_opening.gotVerNum = false;
    const std::string page = m_services.pageText.fetchPageText(
        platform::webSiteUrl(m_services.WebSiteHost, texts::kVersionPage));
    if (!m_windows.form.loaded() || m_run.openings != opening) {
        // The window closed while the page was read: the answer is for nobody.
        return;
    }
    const std::optional<std::string> version = readSiteVersion(page);
    if (!version) {
        nothingRead();
        return;
    }
    m_opening.UpdaterStep = 3;
    m_run.SiteVersion = *version;
    // After a completed download the state goes from "gotNewVersion" to "gotNewVersionYesInternet"
    // for the length of this check, and is put back below. In the other cases a read page gives
    // "YesInternet".
    m_run.UpdaterState =
        m_run.UpdaterState == kGotNewVersion ? kGotNewVersionYesInternet : kYesInternet;

    windows::frmUpdate& form = m_windows.form;
    if (m_run.UpdaterState == kGotNewVersionYesInternet) {
        // One download a run: the player is reminded to install it.
        form.LabelX2.setCaption(texts::kInstallReminder.in(french()));
        form.LblUpdater.setCaption(texts::kVerify.in(french()));
        form.LblUpdater.setEnabled(true);
        // A visible LabelX6 is also what allows a click on the card suit to open the site.
        form.LabelX6.setVisible(true);
        m_opening.UpdaterStep = 0;
        m_run.UpdaterState = kGotNewVersion;
        return;
    }
    // Lets the next "Verify" of this opening answer without reading the page again.
    m_opening.gotVerNum = true;
    m_opening.LblVerWhat = m_run.SiteVersion;
    if (isNewerVersion(m_opening.LblVerWhat, m_opening.LblVerNow)) {
        offerDownload();
    } else {
        showNoUpdate(texts::kNoUpdate);
    }
}

// Handles a page without a readable version. A completed download keeps its state, so that a later
// check still gives the reminder; otherwise the state becomes "noInternet". The button returns to
// "Verify" for another try.
void Updater::nothingRead()
{
    windows::frmUpdate& form = m_windows.form;
    if (m_run.UpdaterState == kGotNewVersion) {
        form.LabelX2.setCaption(texts::kNotConnected.in(french()));
        form.LabelX6.setVisible(true);
        form.ImgSmily.setToolTipText(texts::kVerifyWithSite.in(french()));
    } else {
        m_run.UpdaterState = kNoInternet;
    }
    form.LblUpdater.setCaption(texts::kVerify.in(french()));
    form.LblUpdater.setToolTipText(texts::kFailure.in(french()));
    showStatus(texts::kProblem.in(french()));
    form.LblUpdater.setEnabled(true);
    m_opening.UpdaterStep = 0;
}

void Updater::showNoUpdate(const Bilingual& message)
{
    windows::frmUpdate& form = m_windows.form;
    form.LblADV.setCaption(texts::kAvailableVersion.in(french()) + m_opening.LblVerWhat);
    form.LblUpdater.setCaption(texts::kVerify.in(french()));
    form.LblUpdater.setEnabled(true);
    m_opening.UpdaterStep = 0;
    showStatus(message.in(french()));
}

// The step stays at 3, as CheckSiteVersion set it. The updates folder is made now, before the
// button can start a transfer.
void Updater::offerDownload()
{
    windows::frmUpdate& form = m_windows.form;
    form.LblADV.setCaption(texts::kAvailableVersion.in(french()) + m_opening.LblVerWhat);
    form.LblUpdater.setCaption(texts::kDownload.in(french()));
    form.LblUpdater.setVisible(true);
    form.LblUpdater.setEnabled(true);
    showStatus(texts::kUpdateAvailable.in(french()));
    m_opening.Destination = m_services.dataFolder;
    std::error_code error;
    // The error code replaces exceptions, and a folder that already exists is no error. On failure
    // the button is disabled again and the message replaces the offer.
    std::filesystem::create_directories(
        UpdateDownload::updatesFolder(m_services.dataFolder, french()), error);
    if (error) {
        platform::logWarning("cannot make the updates folder: " + error.message());
        showStatus(texts::kFolderNotMade.in(french()));
        form.LblUpdater.setEnabled(false);
    }
}

void Updater::showStatus(std::string text)
{
    m_windows.form.LabelX3.setCaption(std::move(text));
    m_windows.form.LabelX3.setVisible(true);
}

void Updater::ImgSmily_Click()
{
    if (m_windows.form.LabelX6.visible()) {
        openSitePage(texts::kContributionPage);
    }
}

// The label acts as a link after an interrupted transfer, which its tag marks; with another tag
// the click does nothing.
void Updater::LabelEtat2_Click()
{
    if (m_windows.form.LabelEtat2.tag() != kInterruptedTag) {
        return;
    }
    openSitePage(texts::kSoftwarePage.in(french()));
    (void)m_windows.form.unload();
}

// The tooltip follows the same condition as the click, so it appears just when clicking opens the
// site.
void Updater::ImgSmily_MouseMove()
{
    windows::frmUpdate& form = m_windows.form;
    form.ImgSmily.setToolTipText(
        form.LabelX6.visible() ? texts::kVerifyWithSite.in(french()) : std::string());
}

// A browser that does not open is noted in the log, and the window shows nothing of it.
void Updater::openSitePage(const std::string& pathAndQuery)
{
    const std::string url = platform::webSiteUrl(m_services.WebSiteHost, pathAndQuery);
    if (const common::Status opened = m_services.browser.openWebPage(url); !opened) {
        platform::logWarning("the browser did not open " + url + ": " + opened.error());
    }
}

bool Updater::french() const
{
    return m_services.shell.LanguageIsFrench();
}

} // namespace corvandel::updater

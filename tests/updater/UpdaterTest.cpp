// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/Updater.h"

#include "UpdaterRig.h"
#include "forms/Input.h"
#include "support/FakeDownload.h"
#include "support/FakePageText.h"
#include "support/WholeCaption.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace corvandel::updater {
namespace {

using namespace std::chrono_literals;
using testing::UpdaterRig;

// Checks the updater from the outside: tests click its controls, move a virtual clock and read
// back captions, sounds, requests and folders. The usual path is to set the page, open the window,
// verify, and then click again to download. Two records are inspected along the way: the run,
// whose results outlast a closed window, and the opening, which starts afresh each time the window
// opens. The page fake can also call back in the middle of a read, which lets tests close or
// reopen the window before the answer arrives.
class UpdaterTest : public ::testing::Test
{
protected:
    const UpdaterRun& run() const { return rig.updater.run(); }
    const UpdaterOpening& opening() const { return rig.updater.opening(); }

    testing::FakePageText pages;
    testing::FakeDownload download;
    UpdaterRig rig {pages, download};
    // A shorthand bound to the rig's window, so it must stay declared after the rig.
    windows::frmUpdate& form = rig.form;
};

TEST_F(UpdaterTest, OpeningShowsTheOwnVersionAndVerify)
{
    rig.open();

    EXPECT_TRUE(rig.updater.frmUpdateLoaded());
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.isModal());
    EXPECT_EQ(form.caption(), "Update Cribbage");
    EXPECT_EQ(form.LblCIV.caption(), "Your Game is Version  4.78");
    EXPECT_EQ(form.LblADV.caption(), "Available Download  Version  ???");
    EXPECT_EQ(form.LblUpdater.caption(), "Verify");
    EXPECT_TRUE(form.LblUpdater.receivesInput());
    EXPECT_FALSE(form.LabelX3.visible());
    EXPECT_FALSE(form.LabelX6.visible());
    EXPECT_FALSE(form.FrameDownLoad.visible());
    EXPECT_EQ(opening().UpdaterStep, 6);
    EXPECT_EQ(opening().LblVerNow, "4.78");
    // This text is the starting value, and it stays until a check reads a version.
    EXPECT_EQ(run().SiteVersion, "Version # on Site");
    // Centred on the 1024 x 768 screen, 4800 x 3370 twips.
    EXPECT_EQ(form.left().twips().value, (15360 - 4800) / 2);
    EXPECT_EQ(form.top().twips().value, (11520 - 3370) / 2);
    EXPECT_EQ(form.width().twips().value, 4800);
    EXPECT_EQ(form.height().twips().value, 3370);
}

TEST_F(UpdaterTest, OpeningBeforeAnyCheckPlaysTheNewsSound)
{
    rig.open();
    EXPECT_EQ(rig.shell.sounds, std::vector<std::string> {"KXBOOR3"});
}

// One face of the die and the sound it must give. Faces 1, 2, 4 and 6 lead to the first sound and
// 3, 5, 7 and 8 to the second: an even split, but neither odd against even nor low against high,
// so all eight faces are listed.
struct SoundRow
{
    const char* name;
    int face; // of a die of 8
    const char* sound;
};

constexpr SoundRow kSoundRows[] = {
    {"FaceOne", 1, "KXBPTYBOX1"},
    {"FaceTwo", 2, "KXBPTYBOX1"},
    {"FaceThree", 3, "KXBPTYBOX2"},
    {"FaceFour", 4, "KXBPTYBOX1"},
    {"FaceFive", 5, "KXBPTYBOX2"},
    {"FaceSix", 6, "KXBPTYBOX1"},
    {"FaceSeven", 7, "KXBPTYBOX2"},
    {"FaceEight", 8, "KXBPTYBOX2"},
};

class UpdaterSoundTest : public UpdaterTest, public ::testing::WithParamInterface<SoundRow>
{ };

// A first opening reads the program's own version, which is what turns the next opening's sound
// from the news sound into a party sound. The sounds are cleared in between, because the first
// opening has already played one.
TEST_P(UpdaterSoundTest, ReopeningAfterTheSameVersionWasReadPlaysAPartySound)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.78");
    rig.open();
    rig.verify();
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    rig.shell.sounds.clear();

    // Queued only now, just before the opening that is meant to use it.
    rig.random.pushRoll(GetParam().face, 8);
    rig.open();

    EXPECT_EQ(rig.shell.sounds, std::vector<std::string> {GetParam().sound});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterSoundTest, ::testing::ValuesIn(kSoundRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// One page text and everything the window and the records must show after reading it. The rows
// fall into three outcomes: a newer version is offered, a version that is not newer is read but
// not offered, or no version can be read at all.
struct CheckRow
{
    const char* name;
    const char* page;
    const char* caption;
    const char* status;
    const char* UpdaterState;
    const char* SiteVersion; // the version read, or what stays when none is
    bool offered;
};

// Versions compare as numbers, not as text: 4.8 beats 4.78, 10.01 beats 4.78 although it sorts
// before it as text, and 4.780 equals 4.78. The version is still kept as the page wrote it, so
// 4.780 keeps its zero. A number without a fraction, such as 5, or with a letter attached, such as
// 4.8b, counts as not read, while words after a space do no harm.
constexpr CheckRow kCheckRows[] = {
    {"SameVersion",
        "Version 4.78",
        "Verify",
        "There is no available update at this time !",
        "YesInternet",
        "4.78",
        false},
    {"NewerVersion",
        "Version 4.80",
        "Download",
        "YES. There is an update available now",
        "YesInternet",
        "4.80",
        true},
    {"NewerVersionAsANumber",
        "Version 4.8",
        "Download",
        "YES. There is an update available now",
        "YesInternet",
        "4.8",
        true},
    {"NewerWholeNumber",
        "Version 10.01",
        "Download",
        "YES. There is an update available now",
        "YesInternet",
        "10.01",
        true},
    {"WordsAfterTheVersion",
        "Version 4.80 is out\nGet it now",
        "Download",
        "YES. There is an update available now",
        "YesInternet",
        "4.80",
        true},
    {"OlderVersionIsNotOffered",
        "Version 4.7",
        "Verify",
        "There is no available update at this time !",
        "YesInternet",
        "4.7",
        false},
    {"TrailingZeroIsTheSameVersion",
        "Version 4.780",
        "Verify",
        "There is no available update at this time !",
        "YesInternet",
        "4.780",
        false},
    {"PageOfEightCharacters",
        "Version ",
        "Verify",
        "There was a problem with the task try again !",
        "noInternet",
        "Version # on Site",
        false},
    {"EmptyPage",
        "",
        "Verify",
        "There was a problem with the task try again !",
        "noInternet",
        "Version # on Site",
        false},
    {"VersionWithLetters",
        "Version 4.8b",
        "Verify",
        "There was a problem with the task try again !",
        "noInternet",
        "Version # on Site",
        false},
    {"VersionWithoutFraction",
        "Version 5",
        "Verify",
        "There was a problem with the task try again !",
        "noInternet",
        "Version # on Site",
        false},
    {"PageOfSomethingElse",
        "Page not found on this server",
        "Verify",
        "There was a problem with the task try again !",
        "noInternet",
        "Version # on Site",
        false},
};

class UpdaterCheckTest : public UpdaterTest, public ::testing::WithParamInterface<CheckRow>
{ };

// Runs one whole check per row and compares the button, the status line, the records and the disk.
// The exact list of requests also proves that a check reads the page once.
TEST_P(UpdaterCheckTest, CheckShowsWhatThePageHolds)
{
    const CheckRow& row = GetParam();
    pages.setPage(testing::kVersionPageUrl, row.page);
    rig.open();

    rig.verify();

    EXPECT_EQ(pages.requests(), std::vector<std::string> {testing::kVersionPageUrl});
    EXPECT_EQ(form.LblUpdater.caption(), row.caption);
    EXPECT_TRUE(form.LblUpdater.receivesInput());
    EXPECT_TRUE(form.LabelX3.visible());
    EXPECT_EQ(form.LabelX3.caption(), row.status);
    EXPECT_EQ(run().UpdaterState, row.UpdaterState);
    EXPECT_EQ(run().SiteVersion, row.SiteVersion);
    // Step 3 marks an offer waiting for the download click; a check without an offer ends at step
    // 1, whether or not a version was read.
    EXPECT_EQ(opening().UpdaterStep, row.offered ? 3 : 1);
    // The folder is made at the offer, before a download starts, and a check that offers nothing
    // must leave none behind.
    EXPECT_EQ(std::filesystem::is_directory(rig.updatesFolder()), row.offered);
    // Tells a page that was read from one that was not, since the status alone decides whether the
    // version or the question marks are shown and whether the button gets its failure tooltip.
    const bool read = std::string(row.UpdaterState) == "YesInternet";
    EXPECT_EQ(form.LblADV.caption(),
        std::string("Available Download  Version  ") + (read ? row.SiteVersion : "???"));
    EXPECT_EQ(form.LblUpdater.toolTipText(), read ? "" : "Failure");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterCheckTest, ::testing::ValuesIn(kCheckRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// Follows the countdown around its edges: step 0 at the click, the message and step 1 at 1000 ms,
// still no request at 2999 ms, and the request at 3000 ms. The button stays disabled until then,
// so a second click cannot start another check.
TEST_F(UpdaterTest, CheckRunsAtTheThirdTickOfTheCountdown)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.78");
    rig.open();
    ASSERT_TRUE(forms::click(form.LblUpdater));

    EXPECT_FALSE(form.LblUpdater.enabled());
    EXPECT_EQ(opening().UpdaterStep, 0);
    rig.advance(1000ms);
    EXPECT_TRUE(form.LabelX3.visible());
    EXPECT_EQ(form.LabelX3.caption(), "Checking connection with corvandel-cribbage.example . . .");
    EXPECT_EQ(opening().UpdaterStep, 1);
    rig.advance(1999ms);
    EXPECT_TRUE(pages.requests().empty());
    EXPECT_FALSE(form.LblUpdater.enabled());
    EXPECT_FALSE(forms::click(form.LblUpdater)) << "the button waits for the check";

    rig.advance(1ms);
    EXPECT_EQ(pages.requests().size(), 1u);
    EXPECT_TRUE(form.LblUpdater.enabled());
    rig.advance(10s);
    EXPECT_EQ(pages.requests().size(), 1u) << "the countdown stops at the check";
}

TEST_F(UpdaterTest, SecondVerifyShowsTheSameResultWithoutReadingUntilReopened)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.78");
    rig.open();
    rig.verify();
    // Hidden by hand, so that finding it visible again proves the second click showed the result
    // anew.
    form.LabelX3.setVisible(false);

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(pages.requests().size(), 1u);
    EXPECT_TRUE(form.LabelX3.visible());
    EXPECT_EQ(form.LabelX3.caption(), "There is no available update at this time !");
    // The step stays at 0 and the timer stays still because the repeated result appears at once,
    // without a countdown. Only closing and reopening makes the next click read the page again.
    EXPECT_EQ(opening().UpdaterStep, 0);
    EXPECT_TRUE(form.LblUpdater.enabled());
    EXPECT_FALSE(form.TimerDownload.running());

    ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    rig.open();
    rig.verify();
    EXPECT_EQ(pages.requests().size(), 2u);
}

// No page is set for the first check, so it reads nothing. The second check succeeds in the same
// opening, which shows that a failure, unlike a result, does not block another read. The failure
// tooltip is not cleared by the later success.
TEST_F(UpdaterTest, FailedCheckKeepsItsTooltipAndMayBeRepeated)
{
    rig.open();
    rig.verify();
    ASSERT_EQ(form.LblUpdater.toolTipText(), "Failure");

    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.verify();

    EXPECT_EQ(pages.requests().size(), 2u);
    EXPECT_EQ(form.LblUpdater.caption(), "Download");
    EXPECT_EQ(form.LblUpdater.toolTipText(), "Failure");
    EXPECT_EQ(run().UpdaterState, "YesInternet");
}

// The result of a fresh check and the repeated result are separate French texts that differ by one
// word, "de", so both are compared in full.
TEST_F(UpdaterTest, FrenchCheckAndRepeatedResult)
{
    rig.shell.french = true;
    pages.setPage(testing::kVersionPageUrl, "Version 4.78");
    rig.open();
    EXPECT_EQ(form.LblUpdater.caption(), "Vérifier");

    ASSERT_TRUE(forms::click(form.LblUpdater));
    rig.advance(1000ms);
    EXPECT_EQ(form.LabelX3.caption(), "Vérifiant la liaison à corvandel-cribbage.example . . .");
    rig.advance(2000ms);
    EXPECT_EQ(form.LabelX3.caption(), "Aucune mise-à-jour disponible en ce moment !");
    EXPECT_EQ(form.LblADV.caption(), "Version disponible maintenant  4.78");

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(form.LabelX3.caption(), "Aucune mise-à-jour de disponible en ce moment !");
}

TEST_F(UpdaterTest, FrenchOfferMakesTheFrenchUpdatesFolder)
{
    rig.shell.french = true;
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();

    EXPECT_EQ(form.LblUpdater.caption(), "Télécharger");
    EXPECT_EQ(form.LabelX3.caption(), "OUI - Mise-à-Jour disponible maintenant");
    EXPECT_TRUE(std::filesystem::is_directory(rig.folder.path() / "MiseaJour"));
}

TEST_F(UpdaterTest, UpdatesFolderThatCannotBeMadeIsReportedAndTheDownloadStaysOff)
{
    // A plain file already holding the folder's name makes creating the folder fail.
    std::ofstream(rig.folder.path() / "Updates") << "a file where the folder should be";
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();

    // The caption changes to the offer even though the folder failed; what holds the download back
    // is the disabled button, so the click below is refused and nothing starts.
    EXPECT_EQ(form.LblUpdater.caption(), "Download");
    EXPECT_FALSE(form.LblUpdater.enabled());
    EXPECT_EQ(form.LabelX3.caption(), "The Updates folder cannot be created !");
    EXPECT_FALSE(forms::click(form.LblUpdater));
    EXPECT_TRUE(download.started().empty());
}

// The finished download is remembered for the run, so a later check that reads the same newer
// version offers nothing more. It shows the reminder and puts the button back to Verify, and the
// number of downloads started stays at one.
TEST_F(UpdaterTest, AfterACompletedDownloadAnotherCheckOnlyRemindsToInstall)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();
    ASSERT_TRUE(forms::click(form.LblUpdater));
    download.reportState(platform::DownloadState::Receiving);
    download.complete("new program");
    ASSERT_EQ(run().UpdaterState, "gotNewVersion");
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    rig.open();
    // Only the last sound is compared, since the list also holds those played before the window
    // was closed.
    EXPECT_EQ(rig.shell.sounds.back(), "KXBOOR3");
    rig.verify();

    EXPECT_EQ(form.LabelX2.caption(), "Close game - Install newer version to replace older one");
    EXPECT_TRUE(form.LabelX6.visible());
    EXPECT_EQ(form.LblUpdater.caption(), "Verify");
    EXPECT_TRUE(form.LblUpdater.enabled());
    EXPECT_EQ(run().UpdaterState, "gotNewVersion");
    EXPECT_EQ(opening().UpdaterStep, 1);
    EXPECT_FALSE(opening().gotVerNum);
    EXPECT_EQ(download.started().size(), 1u) << "one download a run";
}

// A check that reads nothing normally sets the state to noInternet, but after a completed download
// the state must stay gotNewVersion, or the run would forget the new program. The failure shows
// only in the texts.
TEST_F(UpdaterTest, AfterACompletedDownloadACheckThatReadsNothingSaysSo)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();
    ASSERT_TRUE(forms::click(form.LblUpdater));
    download.reportState(platform::DownloadState::Receiving);
    download.complete("new program");
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    pages.setPage(testing::kVersionPageUrl, "");

    rig.open();
    rig.verify();

    EXPECT_EQ(form.LabelX2.caption(), "This machine is not connected to the Internet !");
    EXPECT_TRUE(form.LabelX6.visible());
    EXPECT_EQ(form.ImgSmily.toolTipText(), "verify with the site");
    EXPECT_EQ(form.LabelX3.caption(), "There was a problem with the task try again !");
    EXPECT_EQ(run().UpdaterState, "gotNewVersion");
}

// The click on the close control happens inside the page read, so the answer comes back to a
// window that is already gone. It must then leave no version, no state and no folder, and the game
// window must be enabled again.
TEST_F(UpdaterTest, ClosingWhileThePageIsReadDropsTheAnswer)
{
    // Shown so that the opening has a game window to disable and the closing one to enable.
    rig.form1.show();
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    pages.setDuringFetch(
        [this](const std::string&) { ASSERT_TRUE(forms::click(form.ImgCloseWndw)); });
    rig.open();
    ASSERT_FALSE(rig.form1.enabled());

    rig.verify();

    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(rig.updater.frmUpdateLoaded());
    EXPECT_EQ(rig.closes, 1);
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_EQ(run().SiteVersion, "Version # on Site");
    EXPECT_EQ(run().UpdaterState, "");
    EXPECT_FALSE(std::filesystem::exists(rig.updatesFolder()));
    EXPECT_EQ(form.LblUpdater.caption(), "Verify");
}

// Here the window is closed and opened again during the read, so it is loaded when the old answer
// arrives. Testing for a loaded window is therefore not enough: the answer has to belong to the
// opening that asked for it.
TEST_F(UpdaterTest, LateAnswerChangesNothingInANewOpening)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    pages.setDuringFetch([this](const std::string&) {
        // Cleared first, so the close and reopen can happen only once.
        pages.setDuringFetch(nullptr);
        ASSERT_TRUE(forms::click(form.ImgCloseWndw));
        rig.open();
    });
    rig.open();

    rig.verify();

    EXPECT_TRUE(form.loaded());
    EXPECT_EQ(opening().UpdaterStep, 6);
    EXPECT_EQ(form.LblUpdater.caption(), "Verify");
    EXPECT_TRUE(form.LblUpdater.enabled());
    EXPECT_FALSE(form.LabelX3.visible());
    EXPECT_EQ(run().SiteVersion, "Version # on Site");
    // Long enough for a whole countdown, which shows that none was carried over into the new
    // opening.
    rig.advance(10s);
    EXPECT_EQ(pages.requests().size(), 1u);
}

// Closes after the first of the three ticks, then waits well past the third, both with the window
// closed and after reopening it. A timer left running would show up as a page request.
TEST_F(UpdaterTest, ClosingDuringTheCountdownStopsIt)
{
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    ASSERT_TRUE(forms::click(form.LblUpdater));
    rig.advance(1000ms);
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    rig.advance(10s);
    EXPECT_TRUE(pages.requests().empty());
    rig.open();
    rig.advance(10s);
    EXPECT_TRUE(pages.requests().empty()) << "a new opening starts without a countdown";
    EXPECT_FALSE(form.LabelX3.visible());
}

TEST_F(UpdaterTest, OpenIsRefusedWhileTheWindowIsOpen)
{
    rig.open();
    EXPECT_FALSE(rig.updater.Open(nullptr));
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    // The refused call passed an empty callback. The count of one shows that it did not replace
    // the callback of the opening in progress.
    EXPECT_EQ(rig.closes, 1);
}

// With the game showing, the window is centred across the player's hand instead of the screen,
// while its height on the screen stays the same. The second window and its about frame are shown
// first, so that their disappearance is caused by the opening.
TEST_F(UpdaterTest, OverTheGameTheWindowStandsOverThePlayersHandAndDisablesIt)
{
    rig.form1.show();
    rig.form1.setEnabled(true);
    rig.form2.show();
    rig.form2.about.FrameAbout.setVisible(true);

    rig.open();

    const auto& table = rig.form1.table;
    // Each control's position is relative to its parent, so the hand's place on the screen is the
    // sum of the window, the board picture and the frame.
    const int handLeft =
        (rig.form1.left() + table.PicturePobbin.left() + table.FramePlayerCards.left())
            .twips()
            .value;
    const int handWidth = table.FramePlayerCards.width().twips().value;
    EXPECT_EQ(form.left().twips().value, handLeft + (handWidth - 4800) / 2);
    EXPECT_EQ(form.top().twips().value, (11520 - 3370) / 2);
    EXPECT_FALSE(rig.form1.enabled());
    EXPECT_FALSE(rig.form2.visible());
    EXPECT_FALSE(rig.form2.about.FrameAbout.visible());

    ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    EXPECT_TRUE(rig.form1.enabled());
}

// The same picture is moved over and clicked twice, with only the hint label's visibility changed
// in between. That visibility alone decides whether it has a tooltip and whether it acts as a
// link.
TEST_F(UpdaterTest, CardSuitOpensTheContributionPageOnlyWhileTheHintShows)
{
    rig.form1.show();
    rig.look.skin.CurrentColourSet = "White";
    rig.open();
    ASSERT_TRUE(forms::moveMouse(form.ImgSmily));
    EXPECT_EQ(form.ImgSmily.toolTipText(), "");
    ASSERT_TRUE(forms::click(form.ImgSmily));
    EXPECT_TRUE(rig.browser.pagesOpened().empty());

    form.LabelX6.setVisible(true);
    ASSERT_TRUE(forms::moveMouse(form.ImgSmily));
    EXPECT_EQ(form.ImgSmily.toolTipText(), "verify with the site");
    ASSERT_TRUE(forms::click(form.ImgSmily));
    EXPECT_EQ(rig.browser.pagesOpened(),
        std::vector<std::string> {"https://corvandel-cribbage.example/Cribbage-Contribution.php"});
}

// The software page depends on the language, with a different number in the address for each.
struct SoftwarePageRow
{
    const char* name;
    bool french;
    const char* page;
};

constexpr SoftwarePageRow kSoftwarePageRows[] = {
    {"English", false, "https://corvandel-cribbage.example/Software_show.php?soft_num=4113"},
    {"French", true, "https://corvandel-cribbage.example/Software_show.php?soft_num=4114"},
};

class UpdaterSoftwarePageTest : public UpdaterTest,
                                public ::testing::WithParamInterface<SoftwarePageRow>
{ };

// The label takes clicks all along but opens nothing while the download is in progress. After an
// interruption the same click opens the page and also closes the window.
TEST_P(UpdaterSoftwarePageTest, InterruptedDownloadLinksToTheSoftwarePageAndCloses)
{
    rig.shell.french = GetParam().french;
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();
    ASSERT_TRUE(forms::click(form.LblUpdater));
    ASSERT_TRUE(forms::click(form.LabelEtat2));
    EXPECT_TRUE(rig.browser.pagesOpened().empty()) << "not a link before an interruption";

    download.interrupt();
    ASSERT_TRUE(forms::click(form.LabelEtat2));

    EXPECT_EQ(rig.browser.pagesOpened(), std::vector<std::string> {GetParam().page});
    EXPECT_FALSE(form.loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterSoftwarePageTest, ::testing::ValuesIn(kSoftwarePageRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(UpdaterSiteTest, HttpHostSettingReadsTheVersionPageOverHttp)
{
    testing::FakePageText pages;
    testing::FakeDownload download;
    UpdaterRig rig {pages, download, {"http://127.0.0.1:8080"}};
    rig.open();
    rig.verify();
    EXPECT_EQ(pages.requests(),
        std::vector<std::string> {"http://127.0.0.1:8080/ZEZadoziva/QVCGVN.html"});
    EXPECT_EQ(rig.form.LabelX3.caption(), "There was a problem with the task try again !");
}

struct MessageLinesRow
{
    std::string_view name;
    bool french;
    const char* WebSiteHost;
};

// The long host stretches the connection message, which contains the name, to show that the line
// still fits in both languages.
constexpr MessageLinesRow kMessageLinesRows[] = {
    {"English", false, "corvandel-cribbage.example"},
    {"French", true, "corvandel-cribbage.example"},
    {"EnglishLongHost", false, "downloads.corvandel-cribbage-mirror.example.org"},
    {"FrenchLongHost", true, "downloads.corvandel-cribbage-mirror.example.org"},
};

// Holds no rig of its own, because the host is fixed when the rig is built and comes from the row.
class UpdaterMessageLinesTest : public ::testing::TestWithParam<MessageLinesRow>
{ };

// The heading, the message line and the status line show their whole texts, clear of the
// window's rims, through the countdown to a check that reads nothing, whatever the site's name.
TEST_P(UpdaterMessageLinesTest, TextsShowWhole)
{
    const MessageLinesRow& row = GetParam();
    testing::FakePageText pages;
    testing::FakeDownload download;
    UpdaterRig rig {pages, download, {.WebSiteHost = row.WebSiteHost}};
    rig.shell.french = row.french;
    windows::frmUpdate& form = rig.form;
    rig.open();
    ASSERT_TRUE(forms::click(form.LblUpdater));
    rig.advance(1000ms);
    ASSERT_TRUE(form.LabelX3.shown());
    // Without this, a message that dropped or shortened the host could pass the test for whole
    // texts.
    EXPECT_NE(form.LabelX3.caption().find(row.WebSiteHost), std::string::npos);
    for (forms::Label* line : {&form.LabelX1, &form.LabelX2, &form.LabelX3}) {
        EXPECT_TRUE(testing::showsWhole(*line, testing::kWindowRimPx));
    }
    rig.advance(2000ms);
    // The tooltip proves that the check has run and failed, so the line measured next holds the
    // failure text and no longer the connection message.
    EXPECT_EQ(form.LblUpdater.toolTipText(), row.french ? "Échoué" : "Failure");
    EXPECT_TRUE(testing::showsWhole(form.LabelX3, testing::kWindowRimPx));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterMessageLinesTest, ::testing::ValuesIn(kMessageLinesRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::updater

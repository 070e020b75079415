// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdateDownload.h"

#include "UpdaterRig.h"
#include "forms/Input.h"
#include "support/FakeDownload.h"
#include "support/FakePageText.h"
#include "support/WholeCaption.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::updater {
namespace {

using namespace std::chrono_literals;
using platform::DownloadState;
using testing::UpdaterRig;

// The window after a check found a newer version, with the download asked for.
class UpdateDownloadTest : public ::testing::Test
{
protected:
    void startDownload(bool french)
    {
        rig.shell.french = french;
        pages.setPage(testing::kVersionPageUrl, "Version 4.80");
        rig.open();
        rig.verify();
        ASSERT_TRUE(forms::click(form.LblUpdater));
        ASSERT_EQ(download.started().size(), 1u);
    }
    void receive()
    {
        download.reportState(DownloadState::Connecting);
        download.reportState(DownloadState::Connected);
        download.reportState(DownloadState::Receiving);
    }
    std::vector<std::string> panels() const
    {
        return {form.sbStatus.panelText(1),
            form.sbStatus.panelText(2),
            form.sbStatus.panelText(3),
            form.sbStatus.panelText(4)};
    }
    const UpdaterOpening& opening() const { return rig.updater.opening(); }

    testing::FakePageText pages;
    testing::FakeDownload download;
    UpdaterRig rig {pages, download};
    windows::frmUpdate& form = rig.form;
};

TEST_F(UpdateDownloadTest, DownloadFetchesTheProgramIntoTheUpdatesFolder)
{
    startDownload(false);

    const testing::FakeDownload::Transfer transfer = download.started().front();
    EXPECT_EQ(transfer.url, "https://corvandel-cribbage.example/ZEZadoziva/CorvandelCribbage.exe");
    EXPECT_EQ(transfer.file, rig.folder.path() / "Updates" / "CorvandelCribbage.exe");
    EXPECT_EQ(form.LblUpdater.caption(), "Stop");
    EXPECT_TRUE(form.LblUpdater.enabled());
    EXPECT_FALSE(form.LabelX3.visible());
    EXPECT_TRUE(form.FrameDownLoad.shown());
    EXPECT_EQ(form.FrameDownLoad.top().twips().value, 2160);
    EXPECT_EQ(form.ProgressBar.value(), 0);
    EXPECT_EQ(panels(), (std::vector<std::string> {"0,00 MB", "speed  KB/s", "", ""}));
    EXPECT_TRUE(form.TimerCNT.running());
}

TEST_F(UpdateDownloadTest, FrenchDownloadFetchesTheArchive)
{
    startDownload(true);

    const testing::FakeDownload::Transfer transfer = download.started().front();
    EXPECT_EQ(transfer.url, "https://corvandel-cribbage.example/ZEZadoziva/Rideror-Corvandel.zip");
    EXPECT_EQ(transfer.file, rig.folder.path() / "MiseaJour" / "Rideror-Corvandel.zip");
    EXPECT_EQ(form.LblUpdater.caption(), "Arrêt");
    EXPECT_EQ(panels(), (std::vector<std::string> {"0,00 MO", "vitesse KO/s", "", ""}));
}

struct ProgressRow
{
    const char* name;
    bool french;
    const char* checking;
    const char* connected;
    const char* receiving;
    std::array<const char*, 4> panels;
};

constexpr ProgressRow kProgressRows[] = {
    {"English",
        false,
        "Checking connection with corvandel-cribbage.example . . .",
        "Connected to  https://corvandel-cribbage.example",
        "Transfering file CorvandelCribbage.exe now...",
        {"4.88 MB", "5000000/1234567 (250 KB/s)", "24%", "00 : 02"}},
    {"French",
        true,
        "Vérifiant la liaison à corvandel-cribbage.example . . .",
        "Relié à  https://corvandel-cribbage.example",
        "Transfert de Rideror-Corvandel.zip en cours...",
        {"4,88 MO", "5000000/1234567 (250 KO/s)", "24%", "00 : 02"}},
};

class UpdateDownloadProgressTest : public UpdateDownloadTest,
                                   public ::testing::WithParamInterface<ProgressRow>
{ };

TEST_P(UpdateDownloadProgressTest, StatesAndProgressShowOnThePanel)
{
    const ProgressRow& row = GetParam();
    startDownload(row.french);

    download.reportState(DownloadState::Connecting);
    EXPECT_EQ(form.LabelEtat1.caption(), row.checking);
    EXPECT_EQ(form.LabelEtat2.caption(), "");
    download.reportState(DownloadState::Connected);
    EXPECT_EQ(form.LabelEtat1.caption(), row.connected);
    download.reportState(DownloadState::Receiving);
    EXPECT_EQ(form.LabelEtat2.caption(), row.receiving);
    EXPECT_TRUE(form.LabelEtat1.shown());
    EXPECT_TRUE(form.LabelEtat2.shown());

    rig.advance(3000ms);
    download.reportProgress({1234567, 5000000, 250000});

    EXPECT_EQ(form.ProgressBar.value(), 24);
    EXPECT_EQ(opening().DownloadSizeKB, 5000);
    EXPECT_EQ(panels(),
        (std::vector<std::string> {row.panels[0], row.panels[1], row.panels[2], row.panels[3]}));
    EXPECT_EQ(opening().Infos,
        "Connection à l'hote : corvandel-cribbage.example\r\n"
        "Connecté à : corvandel-cribbage.example\r\n"
        "Recuperation du fichier : "
            + std::string(row.french ? "Rideror-Corvandel.zip" : "CorvandelCribbage.exe") + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateDownloadProgressTest, ::testing::ValuesIn(kProgressRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(UpdateDownloadTest, ProgressBeforeTheFileArrivesShowsNothing)
{
    startDownload(false);
    download.reportState(DownloadState::Connecting);
    download.reportProgress({1000, 5000000, 100});
    EXPECT_EQ(form.ProgressBar.value(), 0);
    EXPECT_EQ(form.sbStatus.panelText(1), "0,00 MB");
}

TEST_F(UpdateDownloadTest, SizesPastThirtyTwoMegabytesStillShow)
{
    startDownload(false);
    receive();
    download.reportProgress({50'000'000, 50'000'000, 1e6});
    EXPECT_EQ(opening().DownloadSizeKB, 50000);
    EXPECT_EQ(form.sbStatus.panelText(1), "48.83 MB");
    EXPECT_EQ(form.sbStatus.panelText(3), "100%");
}

TEST_F(UpdateDownloadTest, UnannouncedSizeShowsWhatHasCome)
{
    startDownload(false);
    receive();
    download.reportProgress({500'000, -1, 1000});
    EXPECT_EQ(form.sbStatus.panelText(1), "500 KB");
    EXPECT_EQ(form.sbStatus.panelText(2), "500000/500000 (1 KB/s)");
    EXPECT_EQ(form.sbStatus.panelText(3), "0%");
}

TEST_F(UpdateDownloadTest, ElapsedTimeCountsPastAnHourAndPastSixteenBits)
{
    startDownload(false);
    receive();
    rig.advance(3601s);
    download.reportProgress({1, 2, 1});
    EXPECT_EQ(form.sbStatus.panelText(4), "60 : 00");

    rig.advance(std::chrono::seconds(32768 - 3601));
    download.reportProgress({1, 2, 1});
    EXPECT_EQ(form.sbStatus.panelText(4), "546 : 07");
    EXPECT_EQ(opening().ElapsedSeconds, 32768);
}

TEST_F(UpdateDownloadTest, CompletionFinishesTheRun)
{
    startDownload(false);
    receive();
    download.complete("the new program");

    EXPECT_EQ(form.LabelEtat1.caption(), "File transfer successful. Download complete.");
    EXPECT_EQ(form.LabelEtat2.caption(), "See Updates folder for CorvandelCribbage.exe");
    EXPECT_EQ(form.LabelX1.caption(),
        "Close game then Install the newer one in same place as older version");
    EXPECT_EQ(form.LblUpdater.caption(), "Finished");
    EXPECT_FALSE(form.LblUpdater.enabled());
    EXPECT_FALSE(forms::click(form.LblUpdater));
    EXPECT_EQ(form.ProgressBar.value(), 100);
    EXPECT_EQ(form.sbStatus.panelText(3), "100%");
    EXPECT_EQ(opening().UpdaterStep, 5);
    EXPECT_EQ(rig.updater.run().UpdaterState, "gotNewVersion");
    EXPECT_FALSE(form.TimerCNT.running());
    EXPECT_EQ(download.cancelCount(), 0) << "nothing ran to cancel";
}

TEST_F(UpdateDownloadTest, FrenchCompletion)
{
    startDownload(true);
    receive();
    download.complete("la nouvelle archive");

    EXPECT_EQ(form.LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
    EXPECT_EQ(form.LabelEtat2.caption(), "Voir dossier MiseaJour, Rideror-Corvandel.zip");
    EXPECT_EQ(form.LabelX1.caption(),
        "Fermer le jeu - Installer nouveau jeu dans le même dossier que l'ancien");
    EXPECT_EQ(form.LblUpdater.caption(), "Terminé");
}

TEST_F(UpdateDownloadTest, StopThenRestartBeginsAgainFromNothing)
{
    startDownload(false);
    receive();
    rig.advance(5000ms);
    download.reportProgress({2'500'000, 5'000'000, 1});
    ASSERT_EQ(form.ProgressBar.value(), 50);

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(download.cancelCount(), 1);
    EXPECT_EQ(form.LblUpdater.caption(), "Restart");
    EXPECT_TRUE(form.LblUpdater.enabled());
    EXPECT_FALSE(form.TimerCNT.running());
    EXPECT_EQ(form.LabelEtat1.caption(), "Download interrupted and incomplete...");
    EXPECT_EQ(form.LabelEtat2.caption(), "Click here to download the update from website");

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(download.started().size(), 2u);
    EXPECT_EQ(download.started().back().url,
        "https://corvandel-cribbage.example/ZEZadoziva/CorvandelCribbage.exe");
    EXPECT_EQ(form.LblUpdater.caption(), "Stop");
    EXPECT_EQ(form.ProgressBar.value(), 0);
    receive();
    rig.advance(1000ms);
    download.reportProgress({1, 5'000'000, 1});
    EXPECT_EQ(form.sbStatus.panelText(4), "00 : 00");
}

TEST_F(UpdateDownloadTest, ErrorShowsItsNumberAndTextAndStopLeadsToRestart)
{
    startDownload(false);
    receive();
    download.fail({404, platform::TransferProblem::Refused, {}, "\"Gone fishing\""});

    EXPECT_EQ(form.LabelEtat1.caption(), "Error: 404 - Not Found");
    EXPECT_EQ(form.LabelEtat2.caption(), "transfer of CorvandelCribbage.exe not successful");
    EXPECT_EQ(form.LblUpdater.caption(), "Stop");
    EXPECT_NE(opening().Infos.find("Erreur : 404 - Introuvable\r\n"), std::string::npos);

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(form.LblUpdater.caption(), "Restart");
    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(download.started().size(), 2u);
}

TEST_F(UpdateDownloadTest, FrenchErrorAndInterruption)
{
    startDownload(true);
    receive();
    download.fail({4, platform::TransferProblem::Stalled, {}, {}});
    EXPECT_EQ(form.LabelEtat1.caption(), "Erreur: 4 - rien n'est venu du serveur à temps");
    EXPECT_EQ(form.LabelEtat2.caption(), "Le transfert de Rideror-Corvandel.zip a échoué");

    ASSERT_TRUE(forms::click(form.LblUpdater));
    ASSERT_TRUE(forms::click(form.LblUpdater));
    receive();
    download.interrupt();
    EXPECT_EQ(form.LabelEtat1.caption(), "Téléchargement interrompu et incomplet...");
    EXPECT_EQ(form.LabelEtat2.caption(), "Click ici pour voir site web et télécharger mise-à-jour");
}

// However the transfer ends, the status bar's time is its own, not the last tick's, which runs
// up to a second late.
TEST_F(UpdateDownloadTest, EndShowsTheTransfersOwnElapsedTime)
{
    startDownload(false);
    receive();
    rig.advance(1000ms);
    download.reportProgress({5'000'000, 5'000'000, 2'000'000, 2700ms});
    EXPECT_EQ(form.sbStatus.panelText(4), "00 : 00") << "the tick's time while it runs";
    download.complete("program");
    EXPECT_EQ(form.sbStatus.panelText(4), "00 : 02");
    EXPECT_EQ(form.sbStatus.panelText(2), "5000000/5000000 (2,000 KB/s)");
}

TEST_F(UpdateDownloadTest, InterruptionShowsTheTransfersOwnElapsedTime)
{
    startDownload(true);
    receive();
    download.reportProgress({64'000, 5'000'000, 32'000, 61'500ms});
    download.interrupt();
    EXPECT_EQ(form.sbStatus.panelText(4), "01 : 01");
    EXPECT_EQ(form.sbStatus.panelText(2), "5000000/64000 (32 KO/s)");
}

TEST_F(UpdateDownloadTest, TransferThatCannotStartIsShownAsAnError)
{
    download.setStartFailure(platform::TransferFailure {
        13, platform::TransferProblem::CannotMakeFolder, "/data/Updates", "Permission denied"});
    pages.setPage(testing::kVersionPageUrl, "Version 4.80");
    rig.open();
    rig.verify();
    ASSERT_TRUE(forms::click(form.LblUpdater));

    EXPECT_TRUE(download.started().empty());
    EXPECT_EQ(form.LabelEtat1.caption(), "Error: 13 - cannot make the folder /data/Updates");
    EXPECT_EQ(form.LabelEtat2.caption(), "transfer of CorvandelCribbage.exe not successful");
    EXPECT_EQ(form.LblUpdater.caption(), "Stop");
    EXPECT_TRUE(form.LblUpdater.enabled());
}

TEST_F(UpdateDownloadTest, ClosingDuringTheDownloadCancelsItAndItReportsNoMore)
{
    startDownload(false);
    receive();
    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    EXPECT_EQ(download.cancelCount(), 1);
    EXPECT_FALSE(download.running());
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(form.LabelEtat2.tag(), "") << "the cancel of a close changes nothing";
    EXPECT_EQ(form.LabelEtat1.caption(), "Connected to  https://corvandel-cribbage.example");
    EXPECT_EQ(rig.updater.run().UpdaterState, "YesInternet");
}

// What ends a transfer, in which language.
struct StatusLinesRow
{
    std::string_view name;
    bool french;
    // An error's number, kind and detail; an interruption when it is not `failed`.
    bool failed;
    int number;
    platform::TransferProblem problem;
    std::string_view detail;
    // Whether the two lines fit their one line each at the design's type.
    bool fitsOneLineEach;
    // The smallest type the lines may take.
    double leastPoints;
};

constexpr StatusLinesRow kStatusLinesRows[] = {
    {"ShortError", false, true, 404, platform::TransferProblem::Refused, "Not Found", true, 9.75},
    {"EnglishLongError",
        false,
        true,
        28,
        platform::TransferProblem::CannotWrite,
        "/home/player/.local/share/corvandel-cribbage/Updates/CorvandelCribbage.exe.part: No "
        "space left on device",
        false,
        7.0},
    {"FrenchLongError",
        true,
        true,
        28,
        platform::TransferProblem::CannotWrite,
        "/home/joueuse/.local/share/corvandel-cribbage/MiseaJour/Rideror-Corvandel.zip.part : "
        "plus de place sur le périphérique",
        false,
        forms::Label::kSmallestFitPoints},
    {"AddressWithoutBlanks",
        false,
        true,
        301,
        platform::TransferProblem::NotAWebAddress,
        "ftp://corvandel-cribbage.example/ZEZadoziva/CorvandelCribbage.exe?from="
        "a-mirror-with-a-long-name",
        false,
        7.0},
    {"EnglishInterruption", false, false, 0, platform::TransferProblem::Stalled, "", true, 9.75},
    {"FrenchInterruption", true, false, 0, platform::TransferProblem::Stalled, "", true, 9.75},
};

class UpdateDownloadStatusLinesTest : public UpdateDownloadTest,
                                      public ::testing::WithParamInterface<StatusLinesRow>
{ };

// Both status lines show their whole text, clear of the window's rims, one above the other and
// above the progress bar; lines that fit keep the design's places and type.
TEST_P(UpdateDownloadStatusLinesTest, LongMessagesShowWhole)
{
    const StatusLinesRow& row = GetParam();
    startDownload(row.french);
    receive();
    if (row.failed) {
        download.fail({row.number, row.problem, std::string(row.detail), {}});
    } else {
        download.interrupt();
    }

    ASSERT_TRUE(form.LabelEtat1.shown());
    ASSERT_TRUE(form.LabelEtat2.shown());
    EXPECT_TRUE(testing::showsWhole(form.LabelEtat1, testing::kWindowRimPx));
    EXPECT_TRUE(testing::showsWhole(form.LabelEtat2, testing::kWindowRimPx));
    const QRect first = form.LabelEtat1.rectInWindow();
    const QRect second = form.LabelEtat2.rectInWindow();
    EXPECT_LT(first.bottom(), second.top());
    EXPECT_LT(second.bottom(), form.ProgressBar.rectInWindow().top());
    const double firstPoints = form.LabelEtat1.shownFont(first).sizePoints;
    const double secondPoints = form.LabelEtat2.shownFont(second).sizePoints;
    if (row.fitsOneLineEach) {
        EXPECT_EQ(form.LabelEtat1.top(), forms::Length(forms::Twips {60}));
        EXPECT_EQ(form.LabelEtat2.top(), forms::Length(forms::Twips {340}));
        EXPECT_DOUBLE_EQ(firstPoints, 9.75);
        EXPECT_DOUBLE_EQ(secondPoints, 9.75);
    } else {
        // Small print, both lines alike.
        EXPECT_GE(firstPoints, row.leastPoints);
        EXPECT_DOUBLE_EQ(firstPoints, secondPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows,
    UpdateDownloadStatusLinesTest,
    ::testing::ValuesIn(kStatusLinesRows),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::updater

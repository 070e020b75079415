// SPDX-License-Identifier: GPL-3.0-or-later
// The updater against a web server on loopback, with the program's own page fetch and download.

#include "UpdaterRig.h"
#include "forms/Input.h"
#include "platform/HttpDownload.h"
#include "platform/HttpGet.h"
#include "platform/HttpPageText.h"
#include "support/Deadline.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvandel::updater {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;
using testing::UpdaterRig;
using Delivery = TestHttpServer::Delivery;

// Paths on the test server as the updater asks for them. The French download uses an archive's
// path instead of kProgramPath.
constexpr const char* kVersionPath = "/ZEZadoziva/QVCGVN.html";
constexpr const char* kProgramPath = "/ZEZadoziva/CorvandelCribbage.exe";

// Reads in binary, so that no line ending is changed on the way. A file that cannot be opened
// gives an empty text, the same as an empty file, which is why the tests compare with contents
// that are not empty.
std::string fileText(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// With the error code, a folder that does not exist gives an empty list instead of an exception.
// An empty result therefore covers both a folder never made and one with nothing left in it. The
// order of the names is not fixed, so callers compare one name at most.
std::vector<std::string> folderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Runs the updater's window against the local server. A test sets the replies, opens the window
// and checks for an update; a newer version turns the button into the download button, and a click
// on it starts the transfer. The transfer goes on after the click returns, so a test waits for its
// end before it reads the status lines and the folder.
class UpdaterWebTest : public ::testing::Test
{
protected:
    // Takes a test as far as a started download. The program's reply and the language must be set
    // before the call, because the opening reads the language and the click sends the request.
    void checkAndDownload()
    {
        // Version 4.80 is newer than the 4.78 the rig's program has, so an update is offered.
        server.setReply(kVersionPath, {200, "Version 4.80", "text/plain"});
        rig.open();
        rig.verify();
        // If this fails, only the helper returns and the test goes on to its wait, where no
        // download is running.
        ASSERT_EQ(form.LblUpdater.caption(), rig.shell.french ? "Télécharger" : "Download");
        ASSERT_TRUE(forms::click(form.LblUpdater));
    }
    // True says that the transfer is over, not that it succeeded; false says that the wait ran out
    // first. The outcome is read from the captions and the folder.
    bool waitForTheEnd()
    {
        return testing::waitUntil([this] { return !download.running(); });
    }
    // The English download. Its parent folder is also what the failure tests look into when the
    // file itself must not exist.
    std::filesystem::path programFile() const
    {
        return rig.folder.path() / "Updates" / "CorvandelCribbage.exe";
    }

    // First of the members, since the rig needs its port for the site's address. The page fetch
    // and the download come next because the rig is built from them, and all three outlast it.
    TestHttpServer server;
    // Half a second is all that the row with a silent server has to wait. This limit needs no move
    // of the rig's clock.
    platform::HttpPageText pageText {platform::PageFetchLimits {500ms, 1 << 20}};
    // The download's limits on time run on the rig's clock.
    platform::HttpDownload download {
        {.stallTimeout = 500ms, .checkInterval = 10ms}, [this] { return rig.clock.now(); }};
    // The download's clock function reads the rig's clock, so the download must not be asked for
    // the time before the rig is built.
    UpdaterRig rig {pageText, download, {"http://127.0.0.1:" + std::to_string(server.port())}};
    windows::frmUpdate& form = rig.form;
};

struct SiteRow
{
    const char* name;
    // Fields left out at the end of a reply take their defaults, so a row names the delivery only
    // when it matters.
    TestHttpServer::Reply reply;
    const char* caption;
    const char* status;
};

// The rig's own version is 4.78, so 4.7 counts as older and 4.80 as newer. Two failing rows carry
// a readable 4.80 on purpose: neither an error status nor a page that breaks off may lead to an
// offer. After a failure the button says Verify, so the check can be tried again.
const SiteRow kSiteRows[] = {
    {"SameVersion",
        {200, "Version 4.78", "text/plain"},
        "Verify",
        "There is no available update at this time !"},
    {"NewerVersionInAPage",
        {200, "<html><body>Version 4.80</body></html>"},
        "Download",
        "YES. There is an update available now"},
    {"OlderVersion",
        {200, "Version 4.7", "text/plain"},
        "Verify",
        "There is no available update at this time !"},
    {"GarbagePage",
        {200, "<html><body><h1>Welcome to our shop!</h1></body></html>"},
        "Verify",
        "There was a problem with the task try again !"},
    {"ErrorStatusWithAVersion",
        {500, "Version 4.80", "text/plain"},
        "Verify",
        "There was a problem with the task try again !"},
    {"NoAnswerInTime",
        {200, "Version 4.80", "text/plain", Delivery::Silent},
        "Verify",
        "There was a problem with the task try again !"},
    {"PageCutShort",
        {200, "Version 4.80 and a long tail", "text/plain", Delivery::CutShort},
        "Verify",
        "There was a problem with the task try again !"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test besides the one of UpdaterWebTest.
class UpdaterSiteCheckTest : public UpdaterWebTest, public ::testing::WithParamInterface<SiteRow>
{ };

TEST_P(UpdaterSiteCheckTest, CheckReadsTheVersionPage)
{
    server.setReply(kVersionPath, GetParam().reply);
    rig.open();
    rig.verify();

    // Exactly one request: a failed check is not repeated by itself, and a newer version does not
    // start the download before a click.
    EXPECT_EQ(server.requests(), std::vector<std::string> {kVersionPath});
    EXPECT_EQ(form.LblUpdater.caption(), GetParam().caption);
    EXPECT_EQ(form.LabelX3.caption(), GetParam().status);
    // The button stays usable after each outcome, failed checks included.
    EXPECT_TRUE(form.LblUpdater.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterSiteCheckTest, ::testing::ValuesIn(kSiteRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(UpdaterWebTest, MissingVersionPageIsAProblem)
{
    // No reply is set, so the server has no such page.
    rig.open();
    rig.verify();
    EXPECT_EQ(server.requests(), std::vector<std::string> {kVersionPath});
    EXPECT_EQ(form.LabelX3.caption(), "There was a problem with the task try again !");
    // The state says noInternet although the server did answer: a check without a usable page
    // counts the same as no connection.
    EXPECT_EQ(rig.updater.run().UpdaterState, "noInternet");
}

TEST_F(UpdaterWebTest, RedirectToAFileIsAProblem)
{
    // The page fetch must not be led from the web to a file on the local disk.
    server.setRedirect(kVersionPath, "file:///etc/hostname");
    rig.open();
    rig.verify();
    EXPECT_EQ(form.LabelX3.caption(), "There was a problem with the task try again !");
}

TEST_F(UpdaterWebTest, RedirectToHttpsOfAPlainServerIsAProblem)
{
    // Exchanges the first four letters, "http", for "https" and keeps the same port, where the
    // server speaks plain HTTP.
    server.setRedirect(kVersionPath, server.url("/v2.html").replace(0, 4, "https"));
    // The page itself would be a good answer, so the failure can come only from the redirect.
    server.setReply("/v2.html", {200, "Version 4.80", "text/plain"});
    rig.open();
    rig.verify();
    EXPECT_EQ(form.LabelX3.caption(), "There was a problem with the task try again !");
}

TEST_F(UpdaterWebTest, RedirectWithinTheSiteIsFollowed)
{
    // A target without a host is resolved against the address that sent it.
    server.setRedirect(kVersionPath, "/v2.html");
    server.setReply("/v2.html", {200, "Version 4.80", "text/plain"});
    rig.open();
    rig.verify();
    EXPECT_EQ(form.LblUpdater.caption(), "Download");
}

TEST_F(UpdaterWebTest, CompleteDownloadIsSavedUnderItsFixedName)
{
    // 300,000 bytes show as "300 KB" below, so a KB is counted as 1000 bytes here; with 1024 it
    // would be about 293.
    const std::string program(300'000, 'p');
    server.setReply(kProgramPath, {200, program, "application/octet-stream"});
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LblUpdater.caption(), "Finished");
    EXPECT_EQ(form.LabelEtat1.caption(), "File transfer successful. Download complete.");
    EXPECT_EQ(form.sbStatus.panelText(1), "300 KB");
    EXPECT_EQ(form.sbStatus.panelText(3), "100%");
    EXPECT_EQ(fileText(programFile()), program);
    // The finished file must be the only entry, so nothing from the time of the transfer may
    // remain beside it.
    EXPECT_EQ(folderContents(programFile().parent_path()),
        std::vector<std::string> {"CorvandelCribbage.exe"});
    EXPECT_EQ(rig.updater.run().UpdaterState, "gotNewVersion");
    const std::string& log = rig.updater.opening().Infos;
    // The log is written in French even in the English window, with a carriage return and line
    // feed after each entry.
    EXPECT_NE(log.find("Connection à l'hote : 127.0.0.1\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Telechargement terminé...\r\n"), std::string::npos) << log;
}

TEST_F(UpdaterWebTest, FrenchDownloadSavesTheArchiveInItsFolder)
{
    // The language changes the address, the file name and the folder all together, so the reply is
    // set for the archive.
    rig.shell.french = true;
    server.setReply("/ZEZadoziva/Rideror-Corvandel.zip", {200, "archive", "application/zip"});
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LblUpdater.caption(), "Terminé");
    EXPECT_EQ(fileText(rig.folder.path() / "MiseaJour" / "Rideror-Corvandel.zip"), "archive");
}

TEST_F(UpdaterWebTest, MissingFileIsAnErrorAndLeavesNothing)
{
    // The program has no reply here, so the version check succeeds and the download gets the 404.
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LabelEtat1.caption(), "Error: 404 - Not Found");
    EXPECT_EQ(form.LabelEtat2.caption(), "transfer of CorvandelCribbage.exe not successful");
    EXPECT_EQ(form.LblUpdater.caption(), "Stop");
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
}

TEST_F(UpdaterWebTest, BodyShorterThanAnnouncedIsInterruptedAndLeavesNothing)
{
    server.setReply(kProgramPath,
        {200, std::string(200'000, 'c'), "application/octet-stream", Delivery::CutShort});
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LabelEtat1.caption(), "Download interrupted and incomplete...");
    // The tag marks an interrupted transfer, which the status lines treat differently from an
    // error sent by the server.
    EXPECT_EQ(form.LabelEtat2.tag(), "Interrupted");
    EXPECT_NE(form.LblUpdater.caption(), "Finished");
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
    // The state remains the one of the successful check; it becomes gotNewVersion only with a
    // complete file.
    EXPECT_EQ(rig.updater.run().UpdaterState, "YesInternet");
}

TEST_F(UpdaterWebTest, StalledDownloadEndsInAnErrorAndLeavesNothing)
{
    server.setReply(kProgramPath, {200, "x", "application/octet-stream", Delivery::Silent});
    checkAndDownload();
    // The version page was the first request, so the second shows that the download has reached
    // the server. Moving the clock earlier could miss the transfer.
    ASSERT_TRUE(testing::waitUntil([this] { return server.requests().size() == 2; }));
    // Exactly the stallTimeout of the fixture. The rig's clock does not move by itself, so waiting
    // alone would never reach the limit.
    rig.advance(500ms);
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LabelEtat1.caption(), "Error: 4 - nothing came from the server in time");
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
}

TEST_F(UpdaterWebTest, BodyWithoutLengthOrChunksIsAnErrorAndLeavesNothing)
{
    // With neither a length nor chunks, the end of the connection is the only end of the body, and
    // a complete file cannot be told from one cut off. The download is refused for that reason.
    server.setReply(kProgramPath,
        {200, std::string(200'000, 'u'), "application/octet-stream", Delivery::Unframed});
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(
        form.LabelEtat1.caption(), "Error: 399 - the server sends the download without its length");
    EXPECT_EQ(form.LabelEtat2.caption(), "transfer of CorvandelCribbage.exe not successful");
    EXPECT_NE(form.LblUpdater.caption(), "Finished");
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
    EXPECT_EQ(rig.updater.run().UpdaterState, "YesInternet");
}

// Downloads that end without their file, as the status lines tell it in either language.
struct DownloadEndRow
{
    const char* name;
    bool french;
    TestHttpServer::Reply reply;
    const char* firstLine;
    const char* secondLine;
};

// Two kinds of ending: an error names its number and says that the transfer failed, while a
// transfer cut off is called interrupted and points to the website. In the gzip rows the body is
// no gzip data, so the header alone decides. The two 403 rows send a reason of their own, yet the
// window shows the standard one in its language.
const DownloadEndRow kDownloadEnds[] = {
    {"CompressedDownloadSaysSo",
        false,
        {200,
            std::string(1000, 'z'),
            "application/octet-stream",
            Delivery::Complete,
            100ms,
            "Content-Encoding: gzip\r\n"},
        "Error: 399 - the server sends the download compressed, though asked for it as it is",
        "transfer of CorvandelCribbage.exe not successful"},
    {"CompressedDownloadSaysSoInFrench",
        true,
        {200,
            std::string(1000, 'z'),
            "application/zip",
            Delivery::Complete,
            100ms,
            "Content-Encoding: gzip\r\n"},
        "Erreur: 399 - le serveur envoie le téléchargement compressé alors qu'il a été demandé tel "
        "quel",
        "Le transfert de Rideror-Corvandel.zip a échoué"},
    {"RefusalShowsTheStandardReasonNeverTheServers",
        false,
        {403,
            "",
            "text/html",
            Delivery::Complete,
            100ms,
            "",
            0,
            "Update moved: get it from http://evil.example/fix"},
        "Error: 403 - Forbidden",
        "transfer of CorvandelCribbage.exe not successful"},
    {"RefusalShowsTheStandardReasonInFrench",
        true,
        {403, "", "text/html", Delivery::Complete, 100ms, "", 0, "Not allowed here"},
        "Erreur: 403 - Accès interdit",
        "Le transfert de Rideror-Corvandel.zip a échoué"},
    {"NoContentSaysSo",
        false,
        {204, "", "application/octet-stream"},
        "Error: 204 - No Content",
        "transfer of CorvandelCribbage.exe not successful"},
    {"BareLineFeedsAreAReplyThatCannotBeRead",
        false,
        {200, "program", "application/octet-stream", Delivery::BareLineFeeds},
        "Error: 399 - the server's reply cannot be read",
        "transfer of CorvandelCribbage.exe not successful"},
    {"ChunkedDownloadCutOffIsInterrupted",
        false,
        {200, std::string(200'000, 'c'), "application/octet-stream", Delivery::ChunkedCutShort},
        "Download interrupted and incomplete...",
        "Click here to download the update from website"},
    {"ChunkedDownloadCutOffIsInterruptedInFrench",
        true,
        {200, std::string(200'000, 'c'), "application/zip", Delivery::ChunkedCutShort},
        "Téléchargement interrompu et incomplet...",
        "Click ici pour voir site web et télécharger mise-à-jour"},
};

class UpdaterDownloadEndTest : public UpdaterWebTest,
                               public ::testing::WithParamInterface<DownloadEndRow>
{ };

TEST_P(UpdaterDownloadEndTest, StatusLinesSayHowItEndedAndNothingIsLeft)
{
    const DownloadEndRow& row = GetParam();
    rig.shell.french = row.french;
    // The reply must sit at the path the chosen language asks for; at the other one the download
    // would end in a 404.
    server.setReply(row.french ? "/ZEZadoziva/Rideror-Corvandel.zip" : kProgramPath, row.reply);
    checkAndDownload();
    // The rig's clock stands still: no limit on time can end the transfer.
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LabelEtat1.caption(), row.firstLine);
    EXPECT_EQ(form.LabelEtat2.caption(), row.secondLine);
    EXPECT_TRUE(folderContents(rig.folder.path() / (row.french ? "MiseaJour" : "Updates")).empty());
    EXPECT_EQ(rig.updater.run().UpdaterState, "YesInternet");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdaterDownloadEndTest, ::testing::ValuesIn(kDownloadEnds), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(UpdaterWebTest, RedirectLoopEndsInAnError)
{
    // The path redirects to itself, so each step followed brings one more request to the server.
    server.setRedirect(kProgramPath, kProgramPath);
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LabelEtat1.caption(), "Error: 10 - the server redirects too many times");
    // One request for the version page, one for the program, then one for each redirect followed
    // up to the limit.
    EXPECT_EQ(server.requests().size(), 1u + 1u + std::size_t(platform::HttpGet::kMaxRedirects));
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
}

TEST_F(UpdaterWebTest, StopRemovesThePartialFileAndRestartFetchesAgain)
{
    server.setReply(kProgramPath, {200, "x", "application/octet-stream", Delivery::Silent});
    checkAndDownload();
    // Stopping makes sense only once the transfer is under way, which the second request shows.
    ASSERT_TRUE(testing::waitUntil([this] { return server.requests().size() == 2; }));

    ASSERT_TRUE(forms::click(form.LblUpdater));
    EXPECT_EQ(form.LblUpdater.caption(), "Restart");
    EXPECT_EQ(form.LabelEtat1.caption(), "Download interrupted and incomplete...");
    // Looked at right after the click without a wait: stopping has to remove the partial file at
    // once.
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());

    // The new reply is in place before the restart, which asks the server again.
    server.setReply(kProgramPath, {200, "program", "application/octet-stream"});
    ASSERT_TRUE(forms::click(form.LblUpdater));
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_EQ(form.LblUpdater.caption(), "Finished");
    // The first attempt's "x" must not stand in front of the new contents.
    EXPECT_EQ(fileText(programFile()), "program");
}

TEST_F(UpdaterWebTest, RedirectToAFileIsRefused)
{
    server.setRedirect(kProgramPath, "file:///etc/hostname");
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    // A search from the back that starts at position 0 can match only at the beginning, so this
    // tests the prefix and leaves the rest of the message open.
    EXPECT_EQ(form.LabelEtat1.caption().rfind("Error: ", 0), 0u) << form.LabelEtat1.caption();
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
}

TEST_F(UpdaterWebTest, RedirectKeepsTheFixedFileName)
{
    // The redirect leads to a file with another name and type. The saved name comes from the
    // updater, not from the address the file was finally fetched from.
    server.setRedirect(kProgramPath, "/files/run-me.sh");
    server.setReply("/files/run-me.sh", {200, "#!/bin/sh\n", "application/x-sh"});
    checkAndDownload();
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(form.LblUpdater.caption(), "Finished");
    EXPECT_EQ(folderContents(programFile().parent_path()),
        std::vector<std::string> {"CorvandelCribbage.exe"});
    const auto permissions = std::filesystem::status(programFile()).permissions();
    // Masks out the owner's execute bit, which must be clear even though the contents are a shell
    // script.
    EXPECT_EQ(permissions & std::filesystem::perms::owner_exec, std::filesystem::perms::none)
        << "nothing downloaded is made to run";
}

TEST_F(UpdaterWebTest, ClosingDuringTheDownloadRemovesThePartialFile)
{
    server.setReply(kProgramPath, {200, "x", "application/octet-stream", Delivery::Silent});
    checkAndDownload();
    ASSERT_TRUE(testing::waitUntil([this] { return server.requests().size() == 2; }));
    // Kept from before the closing, to compare with once late messages have had time to arrive.
    const std::string shown = form.LabelEtat1.caption();

    ASSERT_TRUE(forms::click(form.ImgCloseWndw));

    EXPECT_FALSE(form.loaded());
    // The closing itself ends the transfer, so these checks follow without a wait.
    EXPECT_FALSE(download.running());
    EXPECT_TRUE(folderContents(programFile().parent_path()).empty());
    (void)testing::waitUntil([] { return false; }, 300ms);
    // The wait above can only run out: its 300 ms give a late message from the download the chance
    // to reach the window.
    EXPECT_EQ(form.LabelEtat1.caption(), shown) << "a closed window hears nothing more";
    // Unlike a transfer cut off by the server, one ended by closing the window leaves no
    // Interrupted mark.
    EXPECT_EQ(form.LabelEtat2.tag(), "");
}

} // namespace
} // namespace corvandel::updater

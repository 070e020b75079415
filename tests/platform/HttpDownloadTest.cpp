// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpDownload.h"

#include "support/Deadline.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvandel::platform {
namespace {

using testing::TestHttpServer;
using Delivery = TestHttpServer::Delivery;

using testing::fileText;

// What a transfer reported, in order.
struct Reports
{
    explicit Reports(Download& download)
    {
        download.setOnStateChange([this](DownloadState state) {
            events.push_back(state == DownloadState::Connecting ? "connecting"
                    : state == DownloadState::Connected         ? "connected"
                                                                : "receiving");
        });
        download.setOnProgress([this](const DownloadProgress& progress) { last = progress; });
        download.setOnComplete([this] { ends.push_back("complete"); });
        download.setOnInterrupted([this] { ends.push_back("interrupted"); });
        download.setOnError([this](int number, const std::string& text) {
            ends.push_back("error " + std::to_string(number) + " " + text);
        });
    }

    std::vector<std::string> events;
    std::vector<std::string> ends;
    DownloadProgress last;
};

class HttpDownloadTest : public ::testing::Test
{
protected:
    bool waitForTheEnd()
    {
        return testing::waitUntil([this] { return !reports.ends.empty(); });
    }

    TestHttpServer server;
    testing::TempFolder folder;
    HttpDownload download;
    Reports reports {download};
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
};

TEST_F(HttpDownloadTest, CompleteTransferIsRenamedFromItsPartialFile)
{
    const std::string program(200000, 'p');
    server.setReply(
        "/ZEZadoziva/CorvandelCribbage.exe", {200, program, "application/octet-stream"});

    ASSERT_TRUE(download.start(server.url("/ZEZadoziva/CorvandelCribbage.exe"), file));
    EXPECT_TRUE(download.running());
    EXPECT_TRUE(reports.events.empty()) << "events come from the event loop";
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"complete"});
    EXPECT_EQ(reports.events, (std::vector<std::string> {"connecting", "connected", "receiving"}));
    EXPECT_EQ(reports.last.bytesReceived, 200000);
    EXPECT_EQ(reports.last.bytesTotal, 200000);
    EXPECT_GT(reports.last.bytesPerSecond, 0);
    EXPECT_EQ(fileText(file), program);
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    EXPECT_FALSE(download.running());
}

TEST_F(HttpDownloadTest, CompleteTransferReplacesAnOlderFile)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "old version";
    server.setReply("/new.exe", {200, "new version", "application/octet-stream"});

    ASSERT_TRUE(download.start(server.url("/new.exe"), file));
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"complete"});
    EXPECT_EQ(fileText(file), "new version");
}

TEST_F(HttpDownloadTest, RefusedTransferIsAnErrorWithItsStatusAndLeavesNoFile)
{
    ASSERT_TRUE(download.start(server.url("/missing.exe"), file));
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"error 404 Not Found"});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

TEST_F(HttpDownloadTest, TransferCutShortIsInterruptedAndLeavesNoFile)
{
    server.setReply("/cut.exe",
        {200, std::string(100000, 'c'), "application/octet-stream", Delivery::CutShort});

    ASSERT_TRUE(download.start(server.url("/cut.exe"), file));
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"interrupted"});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

TEST_F(HttpDownloadTest, CancelInterruptsOnceAndLaterCancelsDoNothing)
{
    server.setReply("/slow.exe", {200, "x", "application/octet-stream", Delivery::Silent});
    ASSERT_TRUE(download.start(server.url("/slow.exe"), file));
    ASSERT_TRUE(std::filesystem::exists(Download::partialFile(file)));

    download.cancel();
    download.cancel();

    EXPECT_EQ(reports.ends, std::vector<std::string> {"interrupted"});
    EXPECT_FALSE(download.running());
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    EXPECT_FALSE(testing::waitUntil(
        [this] { return reports.ends.size() > 1; }, std::chrono::milliseconds(300)))
        << "nothing more after the cancel";
}

TEST_F(HttpDownloadTest, StalledTransferEndsInAnError)
{
    HttpDownload impatient(std::chrono::milliseconds(300));
    Reports impatientReports(impatient);
    server.setReply("/stall.exe", {200, "x", "application/octet-stream", Delivery::Silent});

    ASSERT_TRUE(impatient.start(server.url("/stall.exe"), file));
    ASSERT_TRUE(testing::waitUntil([&] { return !impatientReports.ends.empty(); }));

    ASSERT_EQ(impatientReports.ends.size(), 1u);
    EXPECT_EQ(impatientReports.ends[0].rfind("error ", 0), 0u) << impatientReports.ends[0];
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

TEST_F(HttpDownloadTest, UnwritableDestinationOrNoWebAddressFailsToStart)
{
    std::ofstream(folder.path() / "plain-file") << "x";
    EXPECT_FALSE(download.start(server.url("/a.exe"), folder.path() / "plain-file" / "a.exe"));
    EXPECT_FALSE(download.start("file:///etc/hostname", file));
    EXPECT_FALSE(download.running());
    EXPECT_TRUE(reports.events.empty());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace corvandel::platform

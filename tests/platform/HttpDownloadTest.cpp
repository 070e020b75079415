// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpDownload.h"

#include "support/Deadline.h"
#include "support/MemoryWatch.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <QNetworkReply>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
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
    HttpDownload impatient(DownloadLimits {std::chrono::milliseconds(300)});
    Reports impatientReports(impatient);
    server.setReply("/stall.exe", {200, "x", "application/octet-stream", Delivery::Silent});

    ASSERT_TRUE(impatient.start(server.url("/stall.exe"), file));
    ASSERT_TRUE(testing::waitUntil([&] { return !impatientReports.ends.empty(); }));

    ASSERT_EQ(impatientReports.ends.size(), 1u);
    EXPECT_EQ(impatientReports.ends[0].rfind("error ", 0), 0u) << impatientReports.ends[0];
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

// Servers that would fill the memory or the disk or never end, each against small limits.
struct DownloadBoundRow
{
    const char* name;
    Delivery delivery;
    // When the transfer must have ended, from its start: the deadline, or at once for a cap.
    std::chrono::milliseconds endsBy;
    QNetworkReply::NetworkError error;
    const char* errorText;
};

constexpr DownloadBoundRow kDownloadBounds[] = {
    {"EndlessChunkedBodyStopsAtTheCap",
        Delivery::EndlessChunked,
        std::chrono::milliseconds(1000),
        QNetworkReply::UnknownContentError,
        "the download is larger than 1048576 bytes"},
    {"AnnouncedTenGibibytesAreRefusedAtOnce",
        Delivery::HugeAnnounced,
        std::chrono::milliseconds(1000),
        QNetworkReply::UnknownContentError,
        "the download is too large (10737418240 bytes announced)"},
    {"OneByteDripEndsAtTheDeadline",
        Delivery::Drip,
        std::chrono::milliseconds(3000),
        QNetworkReply::TimeoutError,
        "the download took too long"},
};

class DownloadBoundTest : public ::testing::TestWithParam<DownloadBoundRow>
{ };

TEST_P(DownloadBoundTest, EndsInTimeKeepsMemoryAndDiskAndClosesTheConnection)
{
    const DownloadBoundRow& row = GetParam();
    TestHttpServer server;
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
    constexpr std::int64_t kCap = 1 << 20;
    HttpDownload download(
        DownloadLimits {std::chrono::milliseconds(1000), std::chrono::milliseconds(2000), kCap});
    Reports reports(download);
    std::uintmax_t largestPart = 0;
    download.setOnProgress([&](const DownloadProgress&) {
        std::error_code ignored;
        largestPart =
            std::max(largestPart, std::filesystem::file_size(Download::partialFile(file), ignored));
    });
    server.setReply("/flood.exe", {200, "", "application/octet-stream", row.delivery});
    const testing::MemoryWatch memory;
    const auto started = std::chrono::steady_clock::now();

    ASSERT_TRUE(download.start(server.url("/flood.exe"), file));
    ASSERT_TRUE(testing::waitUntil([&] { return !reports.ends.empty(); }, row.endsBy + 2000ms));
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_LT(took, row.endsBy);
    EXPECT_EQ(reports.ends,
        std::vector<std::string> {"error " + std::to_string(int(row.error)) + " " + row.errorText});
    EXPECT_LT(memory.peakGrowthBytes(), 50 << 20);
    EXPECT_LE(largestPart, std::uintmax_t(kCap));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    EXPECT_TRUE(testing::waitUntil(
        [&] { return !server.streams().empty() && server.streams()[0].closedByClient; }, 1000ms));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, DownloadBoundTest, ::testing::ValuesIn(kDownloadBounds), [](const auto& info) {
        return std::string(info.param.name);
    });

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

// SPDX-License-Identifier: GPL-3.0-or-later
// A server that sends one header line that never ends, as fast as it goes or a byte at a time:
// the page fetch and the download give up on time, close the connection as they give up, and the
// next request of the same fetch or download succeeds.

#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "support/Deadline.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;
using Delivery = TestHttpServer::Delivery;

enum class Fetcher
{
    Page,
    PageFromALocalAddress,
    Download,
};

struct EndlessHeadRow
{
    const char* name;
    Fetcher fetcher;
    Delivery delivery;
    // How far the download's clock moves once the server has the request.
    std::chrono::milliseconds clockMoves;
    // What the fetch gives up with: the page's text, or how the download ended.
    const char* givesUp;
    // The page fetch's limits on time (real time): a fetch that gives up before them gave up on
    // the head's bound.
    PageFetchLimits pageLimits;
    // The page gives up at its deadline, not before.
    bool atThePageDeadline;
};

// Limits far above the time the head's bound takes to fill on a loaded machine.
constexpr PageFetchLimits kLongPageLimits {60s, 1 << 20, 60s};
constexpr PageFetchLimits kShortPageLimits {1500ms, 1 << 20, 1500ms};
// How long the page fetch may take past its deadline on a loaded machine.
constexpr auto kPastTheDeadline = 10 * kShortPageLimits.timeout;
// The download's limits on time, on a clock the test moves: only the minimum rate can end it.
constexpr DownloadLimits kDownloadLimits {
    .stallTimeout = 1h, .deadline = 1h, .checkInterval = 10ms};

constexpr EndlessHeadRow kRows[] = {
    {"PageGivesUpAtTheHeadsBound",
        Fetcher::Page,
        Delivery::EndlessHead,
        0ms,
        "",
        kLongPageLimits,
        false},
    {"PageFromALocalAddressGivesUpAtTheHeadsBound",
        Fetcher::PageFromALocalAddress,
        Delivery::EndlessHead,
        0ms,
        "",
        kLongPageLimits,
        false},
    {"DownloadGivesUpAtTheHeadsBound",
        Fetcher::Download,
        Delivery::EndlessHead,
        0ms,
        "error 399 the server's reply cannot be read",
        kLongPageLimits,
        false},
    {"PageGivesUpAtItsDeadlineWhenTheHeadDrips",
        Fetcher::Page,
        Delivery::HeadDrip,
        0ms,
        "",
        kShortPageLimits,
        true},
    {"DownloadGivesUpBelowTheMinimumRateWhenTheHeadDrips",
        Fetcher::Download,
        Delivery::HeadDrip,
        30s,
        "error 4 the download is slower than 1024 bytes a second",
        kLongPageLimits,
        false},
};

class EndlessHeadTest : public ::testing::TestWithParam<EndlessHeadRow>
{
protected:
    EndlessHeadTest()
    {
        download.setOnComplete([this] { ends.push_back("complete"); });
        download.setOnInterrupted([this] { ends.push_back("interrupted"); });
        download.setOnError([this](const TransferFailure& failure) {
            ends.push_back("error " + std::to_string(failure.number) + " "
                + transferFailureText(failure, false));
        });
        server.setReply("/endless", {200, "", "text/html", GetParam().delivery});
        server.setReply("/page", {200, "<body>fine</body>"});
    }

    // Fetches `path` as the row's fetcher does, moving the download's clock when `givingUp`;
    // gives the page's text or how the download ended.
    std::string fetch(const std::string& path, bool givingUp)
    {
        if (GetParam().fetcher != Fetcher::Download) {
            return pages.fetchPageText(server.url(path));
        }
        ends.clear();
        const std::size_t requests = server.requests().size();
        EXPECT_EQ(download.start(server.url(path), file), std::nullopt);
        if (givingUp && GetParam().clockMoves > 0ms) {
            EXPECT_TRUE(testing::waitUntil([&] { return server.requests().size() > requests; }));
            handTime += GetParam().clockMoves;
        }
        // The download's own clock stands still: only what the row tells ends it.
        EXPECT_TRUE(testing::waitUntil([this] { return !ends.empty(); }, 30s));
        return ends.empty() ? "no end" : ends.front();
    }

    TestHttpServer server;
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
    std::chrono::milliseconds handTime {0};
    HttpPageText pages {GetParam().pageLimits,
        GetParam().fetcher == Fetcher::PageFromALocalAddress ? "127.0.0.7" : ""};
    HttpDownload download {kDownloadLimits, [this] { return handTime; }};
    std::vector<std::string> ends;
};

TEST_P(EndlessHeadTest, GivesUpOnTimeClosesTheConnectionAndTheNextFetchSucceeds)
{
    const EndlessHeadRow& row = GetParam();
    QElapsedTimer took;
    took.start();

    EXPECT_EQ(fetch("/endless", true), row.givesUp);

    const std::chrono::milliseconds timeout = row.pageLimits.timeout;
    if (row.atThePageDeadline) {
        EXPECT_GE(took.elapsed(), timeout.count());
        EXPECT_LT(took.elapsed(), kPastTheDeadline.count());
    } else if (row.fetcher != Fetcher::Download) {
        EXPECT_LT(took.elapsed(), timeout.count()) << "the page gave up at its deadline";
    }
    EXPECT_TRUE(testing::waitUntil([&] {
        return !server.streams().empty() && server.streams()[0].closedByClient;
    })) << "the server still sends into an open connection";
    if (row.fetcher == Fetcher::Download) {
        server.setReply("/page", {200, "program", "application/octet-stream"});
        EXPECT_EQ(fetch("/page", false), "complete");
        EXPECT_EQ(testing::fileText(file), "program");
    } else {
        EXPECT_EQ(fetch("/page", false), "fine");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fetchers, EndlessHeadTest, ::testing::ValuesIn(kRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform

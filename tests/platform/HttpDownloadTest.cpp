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
    // The callbacks keep the address of this object, so it must stay where it is, neither copied
    // nor moved, for as long as the download can report.
    explicit Reports(Download& download)
    {
        download.setOnStateChange([this](DownloadState state) {
            // A state other than Connecting and Connected is noted as "receiving", so a state
            // added to the enum would be taken for that one here.
            events.push_back(state == DownloadState::Connecting ? "connecting"
                    : state == DownloadState::Connected         ? "connected"
                                                                : "receiving");
        });
        download.setOnProgress([this](const DownloadProgress& progress) { last = progress; });
        download.setOnComplete([this] { ends.push_back("complete"); });
        download.setOnInterrupted([this] { ends.push_back("interrupted"); });
        download.setOnError([this](const TransferFailure& failure) {
            ends.push_back("error " + std::to_string(failure.number) + " "
                + transferFailureText(failure, false));
        });
    }

    std::vector<std::string> events;
    // All three kinds of ending go into this one list. Comparing it with a list of one entry
    // therefore also shows that no second ending, of the same or another kind, had come by then.
    std::vector<std::string> ends;
    DownloadProgress last;
};

class HttpDownloadTest : public ::testing::Test
{
protected:
    bool waitForTheEnd()
    {
        // False means that the wait ran out with no ending reported; tests assert on it before
        // they look at the reports.
        return testing::waitUntil([this] { return !reports.ends.empty(); });
    }

    // The order of these members matters, because they are initialised from top to bottom: reports
    // needs a finished download, and file needs a finished folder.
    TestHttpServer server;
    testing::TempFolder folder;
    HttpDownload download;
    Reports reports {download};
    // Nothing in the fixture creates "Updates", so a download that starts has to make that folder
    // itself.
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
};

TEST_F(HttpDownloadTest, CompleteTransferIsRenamedFromItsPartialFile)
{
    const std::string program(200000, 'p');
    server.setReply(
        "/ZEZadoziva/CorvandelCribbage.exe", {200, program, "application/octet-stream"});

    // start returns the failure, if there is one; std::nullopt means that the transfer is under
    // way.
    ASSERT_EQ(download.start(server.url("/ZEZadoziva/CorvandelCribbage.exe"), file), std::nullopt);
    EXPECT_TRUE(download.running());
    EXPECT_TRUE(reports.events.empty()) << "events come from the event loop";
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"complete"});
    // Each state is listed once although the body is 200000 bytes long: the callback tells of
    // changes, not of every piece that arrives.
    EXPECT_EQ(reports.events, (std::vector<std::string> {"connecting", "connected", "receiving"}));
    EXPECT_EQ(reports.last.bytesReceived, 200000);
    EXPECT_EQ(reports.last.bytesTotal, 200000);
    EXPECT_GT(reports.last.bytesPerSecond, 0);
    EXPECT_EQ(fileText(file), program);
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    EXPECT_FALSE(download.running());
    // This has to be an assertion that stops the test, since the next check reads the first
    // stream.
    ASSERT_EQ(server.streams().size(), 1u);
    // Asking for the identity encoding keeps the announced length equal to the number of bytes
    // that belong in the file. The leading line break ties the match to the start of a header
    // line.
    EXPECT_NE(server.streams()[0].request.find("\r\nAccept-Encoding: identity"), std::string::npos)
        << server.streams()[0].request;
}

TEST_F(HttpDownloadTest, CompleteTransferReplacesAnOlderFile)
{
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The old
    // file is then complete and not held open when the new one takes its place.
    std::ofstream(file) << "old version";
    server.setReply("/new.exe", {200, "new version", "application/octet-stream"});

    ASSERT_EQ(download.start(server.url("/new.exe"), file), std::nullopt);
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"complete"});
    EXPECT_EQ(fileText(file), "new version");
}

TEST_F(HttpDownloadTest, RefusedTransferIsAnErrorWithItsStatusAndLeavesNoFile)
{
    // No reply is set for this path, and the server answers such a request with 404. The HTTP
    // status then serves as the error number and the reason phrase as its text.
    ASSERT_EQ(download.start(server.url("/missing.exe"), file), std::nullopt);
    ASSERT_TRUE(waitForTheEnd());

    EXPECT_EQ(reports.ends, std::vector<std::string> {"error 404 Not Found"});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

// Bodies the server cuts off: interrupted as soon as the connection closes, on a clock that
// never moves, so no limit on time can be what ended them.
struct CutRow
{
    const char* name;
    Delivery delivery;
};

// Each framing shows the cut in its own way: with a length, fewer bytes come than were announced;
// with chunks, the closing chunk of size zero is missing.
constexpr CutRow kCuts[] = {
    {"ShorterThanItsLength", Delivery::CutShort},
    {"ChunksWithoutTheLastChunk", Delivery::ChunkedCutShort},
};

// The fixture has no members because the download under test needs a clock of its own, which has
// to be given when it is constructed.
class DownloadCutTest : public ::testing::TestWithParam<CutRow>
{ };

TEST_P(DownloadCutTest, TransferCutShortIsInterruptedAtOnceAndLeavesNoFile)
{
    TestHttpServer server;
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
    HttpDownload download({}, [] { return std::chrono::milliseconds(0); });
    Reports reports(download);
    server.setReply("/cut.exe",
        {200, std::string(100000, 'c'), "application/octet-stream", GetParam().delivery});

    ASSERT_EQ(download.start(server.url("/cut.exe"), file), std::nullopt);
    ASSERT_TRUE(testing::waitUntil([&] { return !reports.ends.empty(); }));

    EXPECT_EQ(reports.ends, std::vector<std::string> {"interrupted"});
    // The head and a part of the body do arrive before the cut, so all three states are reported
    // first.
    EXPECT_EQ(reports.events, (std::vector<std::string> {"connecting", "connected", "receiving"}));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

INSTANTIATE_TEST_SUITE_P(Cuts, DownloadCutTest, ::testing::ValuesIn(kCuts), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_F(HttpDownloadTest, CancelInterruptsOnceAndLaterCancelsDoNothing)
{
    server.setReply("/slow.exe", {200, "x", "application/octet-stream", Delivery::Silent});
    ASSERT_EQ(download.start(server.url("/slow.exe"), file), std::nullopt);
    // The partial file is there as soon as start returns, before a byte has come. This makes the
    // later check that cancel removes it meaningful.
    ASSERT_TRUE(std::filesystem::exists(Download::partialFile(file)));

    download.cancel();
    download.cancel();

    // Nothing runs the event loop between the cancels and this check, so the report must come from
    // within the first cancel call itself.
    EXPECT_EQ(reports.ends, std::vector<std::string> {"interrupted"});
    EXPECT_FALSE(download.running());
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    // The wait is expected to fail, so it takes its full 300 ms; that gives a late report from the
    // aborted transfer time to show up.
    EXPECT_FALSE(testing::waitUntil(
        [this] { return reports.ends.size() > 1; }, std::chrono::milliseconds(300)))
        << "nothing more after the cancel";
}

TEST_F(HttpDownloadTest, StalledTransferEndsInAnError)
{
    // The download reads this variable through its clock function, so it is declared before the
    // download and outlives it.
    std::chrono::milliseconds handTime {0};
    // The stall limit is measured on the hand-moved clock, but the download looks at that clock
    // every 10 ms of real time. A change of handTime is thus noticed quickly, without waiting 30
    // seconds.
    HttpDownload impatient({.stallTimeout = 30s, .checkInterval = 10ms}, [&] { return handTime; });
    Reports impatientReports(impatient);
    server.setReply("/stall.exe", {200, "x", "application/octet-stream", Delivery::Silent});

    ASSERT_EQ(impatient.start(server.url("/stall.exe"), file), std::nullopt);
    // The clock stands still until the server has the request, so the time that is then added
    // passes while the transfer waits for its reply.
    ASSERT_TRUE(testing::waitUntil([&] { return !server.requests().empty(); }));
    // The two steps pin the limit to the millisecond: at 29999 ms the transfer must go on, though
    // some twenty checks fit into the 200 ms wait, and at 30000 ms it must end.
    handTime = 30s - 1ms;
    EXPECT_FALSE(testing::waitUntil([&] { return !impatientReports.ends.empty(); }, 200ms))
        << "the stall time-out has not passed";
    handTime = 30s;
    ASSERT_TRUE(testing::waitUntil([&] { return !impatientReports.ends.empty(); }));

    // A failure on time carries Qt's own error number, not an HTTP status, since no reply came
    // that could have had one.
    EXPECT_EQ(impatientReports.ends,
        std::vector<std::string> {"error " + std::to_string(int(QNetworkReply::TimeoutError))
            + " nothing came from the server in time"});
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
}

// Small limits on a clock the test moves; the cap is 1 MiB.
constexpr DownloadLimits kSmallLimits {
    .stallTimeout = 5s, .deadline = 10s, .maxBytes = 1 << 20, .checkInterval = 10ms};
// A minimum rate of 0 turns that check off and the stall limit of an hour is out of reach, so a
// drip can end only at the 2 s deadline.
constexpr DownloadLimits kNoMinimumRate {.stallTimeout = 1h,
    .deadline = 2s,
    .maxBytes = 1 << 20,
    .minBytesPerSecond = 0,
    .checkInterval = 10ms};
// Both limits on time are an hour, far beyond the 30 s that the clock moves. The minimum rate
// keeps its default, which the expected error text gives as 1024 bytes a second.
constexpr DownloadLimits kOnlyTheMinimumRate {
    .stallTimeout = 1h, .deadline = 1h, .maxBytes = 1 << 20, .checkInterval = 10ms};
// The program's own limits.
constexpr DownloadLimits kDefaultLimits {};

// Servers that would fill the memory or the disk, never end, or end where a cut could not be
// told from the end of the file.
struct DownloadBoundRow
{
    const char* name;
    int status;
    Delivery delivery;
    // What a HugeAnnounced reply announces.
    std::int64_t announced;
    DownloadLimits limits;
    // How far the transfer's clock moves once the server has the request.
    std::chrono::milliseconds clockMoves;
    // How long the transfer normally takes to end, in real time from its start; the test waits ten
    // times as long. Its own limits run on the test's clock, so only the row's cause can end it.
    std::chrono::milliseconds endsBy;
    // Qt's network error, or the HTTP status.
    int error;
    const char* errorText;
    // More head lines for the reply.
    const char* headLines = "";
};

// The shift is done in 64 bits, as 10 << 30 does not fit into a 32-bit int. The result,
// 10737418240, appears in the expected error text.
constexpr std::int64_t kTenGibibytes = std::int64_t {10} << 30;

// Where the clock moves by 0 ms, no limit on time can be the cause of the ending.
// CompressedBodyIsRefusedAndSaysSo announces 1 << 20 bytes, exactly the cap and not above it, so
// only the encoding is left as the reason. OneByteDripEndsBelowTheMinimumRate moves the clock by
// 30 s, in which 1024 bytes a second would have brought 30720 bytes, far more than single bytes
// add up to.
constexpr DownloadBoundRow kDownloadBounds[] = {
    {"EndlessChunkedBodyStopsAtTheCap",
        200,
        Delivery::EndlessChunked,
        0,
        kSmallLimits,
        0ms,
        1000ms,
        QNetworkReply::UnknownContentError,
        "the download is larger than 1048576 bytes"},
    {"AnnouncedTenGibibytesAreRefusedAtOnce",
        200,
        Delivery::HugeAnnounced,
        kTenGibibytes,
        kSmallLimits,
        0ms,
        1000ms,
        QNetworkReply::UnknownContentError,
        "the download is too large (10737418240 bytes announced)"},
    {"AnnouncedSixtyFiveMebibytesPassTheProgramsCap",
        200,
        Delivery::HugeAnnounced,
        std::int64_t {65} << 20,
        kDefaultLimits,
        0ms,
        1000ms,
        QNetworkReply::UnknownContentError,
        "the download is too large (68157440 bytes announced)"},
    {"OneByteDripEndsAtTheDeadline",
        200,
        Delivery::Drip,
        0,
        kNoMinimumRate,
        2s,
        1000ms,
        QNetworkReply::TimeoutError,
        "the download took too long"},
    {"OneByteDripEndsBelowTheMinimumRate",
        200,
        Delivery::Drip,
        0,
        kOnlyTheMinimumRate,
        30s,
        1000ms,
        QNetworkReply::TimeoutError,
        "the download is slower than 1024 bytes a second"},
    {"EndlessNotFoundEndsWhenItsHeadArrives",
        404,
        Delivery::EndlessChunked,
        0,
        kSmallLimits,
        0ms,
        1000ms,
        404,
        "Not Found"},
    {"BodyWithoutLengthOrChunksIsRefused",
        200,
        Delivery::Unframed,
        0,
        kSmallLimits,
        0ms,
        1000ms,
        QNetworkReply::ProtocolFailure,
        "the server sends the download without its length"},
    {"CompressedBodyIsRefusedAndSaysSo",
        200,
        Delivery::HugeAnnounced,
        std::int64_t {1} << 20,
        kSmallLimits,
        0ms,
        1000ms,
        QNetworkReply::ProtocolFailure,
        "the server sends the download compressed (gzip), though asked for it as it is",
        "Content-Encoding: gzip\r\n"},
    {"EndlessHeadIsRefusedAtItsBound",
        200,
        Delivery::EndlessHead,
        0,
        kSmallLimits,
        0ms,
        1000ms,
        QNetworkReply::ProtocolFailure,
        "the server's reply cannot be read"},
};

class DownloadBoundTest : public ::testing::TestWithParam<DownloadBoundRow>
{ };

TEST_P(DownloadBoundTest, EndsInTimeKeepsMemoryAndDiskAndClosesTheConnection)
{
    const DownloadBoundRow& row = GetParam();
    TestHttpServer server;
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Updates" / "CorvandelCribbage.exe";
    std::chrono::milliseconds handTime {0};
    // The clock function refers to handTime, so the test can move time on after the transfer has
    // started.
    HttpDownload download(row.limits, [&] { return handTime; });
    Reports reports(download);
    std::uintmax_t largestPart = 0;
    // The partial file's size is looked at whenever the wait looks whether the transfer ended.
    const auto ended = [&] {
        std::error_code ignored;
        const std::uintmax_t size =
            std::filesystem::file_size(Download::partialFile(file), ignored);
        // file_size fails while there is no partial file, and then returns the largest value of
        // its type. Such a sample counts as 0; otherwise one missing file would break the check
        // against the cap.
        largestPart = std::max(largestPart, ignored ? std::uintmax_t {0} : size);
        return !reports.ends.empty();
    };
    TestHttpServer::Reply reply {row.status, "", "application/octet-stream", row.delivery};
    reply.announced = row.announced;
    reply.headLines = row.headLines;
    server.setReply("/flood.exe", reply);
    // The watch is made after the server and the replies are set up and just before the start, so
    // that it measures the transfer.
    const testing::MemoryWatch memory;

    ASSERT_EQ(download.start(server.url("/flood.exe"), file), std::nullopt);
    if (row.clockMoves > 0ms) {
        // Moving the clock before the request has arrived would let the time pass before the
        // exchange, not during it.
        ASSERT_TRUE(testing::waitUntil([&] { return !server.requests().empty(); }));
        handTime += row.clockMoves;
    }
    ASSERT_TRUE(testing::waitUntil(ended, 10 * row.endsBy));

    EXPECT_EQ(reports.ends,
        std::vector<std::string> {"error " + std::to_string(row.error) + " " + row.errorText});
    // The bound is 50 MiB, far below the ten gibibytes that one row announces, so a body gathered
    // in memory without a limit would show.
    EXPECT_LT(memory.peakGrowthBytes(), 50 << 20);
    // This covers the sizes seen at the samples, taken each time the wait ran its check. The cap
    // is signed and file sizes are not, hence the conversion.
    EXPECT_LE(largestPart, std::uintmax_t(row.limits.maxBytes));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(Download::partialFile(file)));
    // The server learns of the closed connection only after the transfer has reported its end, so
    // this needs a wait of its own.
    EXPECT_TRUE(testing::waitUntil(
        [&] { return !server.streams().empty() && server.streams()[0].closedByClient; }));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, DownloadBoundTest, ::testing::ValuesIn(kDownloadBounds), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(HttpDownloadTest, UnwritableDestinationOrNoWebAddressFailsToStart)
{
    // A plain file stands where the download needs a folder, so making the folder "plain-file"
    // fails whatever rights the user has.
    std::ofstream(folder.path() / "plain-file") << "x";
    const auto unwritable =
        download.start(server.url("/a.exe"), folder.path() / "plain-file" / "a.exe");
    // The failure is read through the optional on the next line, so the test has to stop here if
    // there is none.
    ASSERT_NE(unwritable, std::nullopt);
    EXPECT_EQ(unwritable->problem, TransferProblem::CannotMakeFolder);
    const auto notWeb = download.start("file:///etc/hostname", file);
    ASSERT_NE(notWeb, std::nullopt);
    EXPECT_EQ(transferFailureText(*notWeb, false), "not a web address: file:///etc/hostname");
    // A failed start leaves the download idle. The failure is handed back as the return value
    // alone, with no state reported for it.
    EXPECT_FALSE(download.running());
    EXPECT_TRUE(reports.events.empty());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace corvandel::platform

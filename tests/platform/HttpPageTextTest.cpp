// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPageText.h"

#include "support/Deadline.h"
#include "support/MemoryWatch.h"
#include "support/TestHttpServer.h"
#include "support/WarningCapture.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace corvandel::platform {
namespace {

using testing::TestHttpServer;
using Delivery = TestHttpServer::Delivery;
using namespace std::string_view_literals;

// Fetches pages from a local test server through HttpPageText and checks the text that comes back,
// where an empty string stands for a failure. Tables of replies, deliveries and fetch paths drive
// most of the checks, and the main table is run both with and without a fixed local address, as
// both must give the same text. The fetch blocks its caller, so a timer started just before it
// measures how long it took. Endless, dripping and silent deliveries tell the size cap, the
// deadline and the idle time-out apart by that time.
struct HttpPageTextRow
{
    const char* name;
    int status;
    // A view with its own length, because the gzip page holds zero bytes and a plain C string
    // would end at the first of them.
    std::string_view body;
    const char* contentType;
    const char* expected;
    // Rows are filled in field order, so a row that gives headLines has to write out its delivery
    // as well.
    Delivery delivery = Delivery::Complete;
    // More head lines for the reply.
    const char* headLines = "";
};

// "<body>Version 4.80</body>", compressed with gzip.
constexpr std::string_view kGzipPage =
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xb3\x49\xca\x4f\xa9\xb4\x0b\x4b\x2d\x2a\xce"
    "\xcc\xcf\x53\x30\xd1\xb3\x30\xb0\xd1\x07\x0b\x01\x00\x72\xaf\x66\xfd\x19\x00\x00\x00"sv;

// Expected texts are UTF-8: the single byte \xe9 of the two Latin-1 pages comes back as the two
// bytes of "é". In MetaCharsetDecoded the header names no charset, so it has to be found in the
// page's own meta tag. PlainTextKeptAsItIs shows that "<" and "&" are left alone when the type is
// text/plain.
constexpr HttpPageTextRow kHttpPageTextRows[] = {
    {"LobbyReplyWithMarkup",
        200,
        "<html><head><title>Lobby</title></head><body><p>#InsideIP192.0.2.7#IPMYIP</p></body></"
        "html>",
        "text/html; charset=utf-8",
        "#InsideIP192.0.2.7#IPMYIP"},
    {"EntitiesDecoded",
        200,
        "<body>Tr&egrave;fles &amp; C&#339;urs</body>",
        "text/html",
        "Trèfles & Cœurs"},
    {"Latin1PageDecoded", 200, "<body>caf\xe9</body>", "text/html; charset=ISO-8859-1", "café"},
    {"MetaCharsetDecoded",
        200,
        "<html><head><meta charset=\"iso-8859-1\"></head><body>\xe9t\xe9</body></html>",
        "text/html",
        "été"},
    {"PlainTextKeptAsItIs",
        200,
        "Version 4.79 < 5 & more",
        "text/plain; charset=utf-8",
        "Version 4.79 < 5 & more"},
    {"NotFoundGivesNothing", 404, "<body>Not Found</body>", "text/html", ""},
    {"ServerErrorGivesNothing", 500, "<body>Oops</body>", "text/html", ""},
    {"ChunkedPage", 200, "<body>In chunks</body>", "text/html", "In chunks", Delivery::Chunked},
    // The fetch asks for the page as it is: a server that compresses it all the same is not read.
    {"PageCompressedThoughAskedAsItIsGivesNothing",
        200,
        kGzipPage,
        "text/html",
        "",
        Delivery::Complete,
        "Content-Encoding: gzip\r\n"},
};

TestHttpServer::Reply replyOf(const HttpPageTextRow& row)
{
    // The body is copied by its length, so zero bytes within it reach the server's reply.
    TestHttpServer::Reply reply {row.status, std::string(row.body), row.contentType, row.delivery};
    reply.headLines = row.headLines;
    return reply;
}

class PageTextReplyTest : public ::testing::TestWithParam<HttpPageTextRow>
{ };

TEST_P(PageTextReplyTest, GivesThePagesTextOrNothing)
{
    const HttpPageTextRow& row = GetParam();
    TestHttpServer server;
    // The reply is set for the bare path while the fetch adds a query; the server finds the reply
    // by the path and records the whole target.
    server.setReply("/page", replyOf(row));
    HttpPageText pages;
    EXPECT_EQ(pages.fetchPageText(server.url("/page?xPass=abc&dowhat=Lister")), row.expected);
    // One entry means one request, with no second attempt after a failure, and the query must
    // arrive unchanged.
    EXPECT_EQ(server.requests(), std::vector<std::string> {"/page?xPass=abc&dowhat=Lister"});
}

TEST_P(PageTextReplyTest, FromALocalAddressGivesTheSameText)
{
    const HttpPageTextRow& row = GetParam();
    TestHttpServer server;
    server.setReply("/page", replyOf(row));
    HttpPageText pages({std::chrono::seconds(10), 1 << 20}, "127.0.0.7");
    EXPECT_EQ(pages.fetchPageText(server.url("/page?xPass=abc&dowhat=Lister")), row.expected);
    EXPECT_EQ(server.requests(), std::vector<std::string> {"/page?xPass=abc&dowhat=Lister"});
    EXPECT_EQ(server.callers(), std::vector<std::string> {"127.0.0.7"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageTextReplyTest, ::testing::ValuesIn(kHttpPageTextRows), [](const auto& info) {
        return std::string(info.param.name);
    });

struct DeliveryRow
{
    const char* name;
    Delivery delivery;
    int timeoutMs;
};

// CutShort ends when the server closes the connection, so its ten seconds are only a backstop.
// Silent ends at nothing but the time-out, which is short to keep the test quick.
constexpr DeliveryRow kDeliveries[] = {
    {"CutShort", Delivery::CutShort, 10000},
    {"Silent", Delivery::Silent, 300},
};

class LocalAddressDeliveryTest : public ::testing::TestWithParam<DeliveryRow>
{ };

TEST_P(LocalAddressDeliveryTest, APageThatDoesNotComeWholeGivesNothing)
{
    TestHttpServer server;
    // The body is long enough to be cut in the middle. The part that did arrive must not be handed
    // out as if it were the page.
    server.setReply("/page",
        {200, "<body>" + std::string(400, 'x') + "</body>", "text/html", GetParam().delivery});
    HttpPageText pages({std::chrono::milliseconds(GetParam().timeoutMs), 1 << 20}, "127.0.0.7");
    EXPECT_EQ(pages.fetchPageText(server.url("/page")), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAddressDeliveryTest, ::testing::ValuesIn(kDeliveries), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(HttpPageTextTest, FromALocalAddressAPageOverTheCapGivesNothing)
{
    TestHttpServer server;
    server.setReply("/big", {200, "<body>" + std::string(200000, 'x') + "</body>"});
    // The cap of 1000 bytes is far below the 200013 bytes of the page, tags included, while ten
    // seconds are ample for a local transfer.
    HttpPageText pages({std::chrono::seconds(10), 1000}, "127.0.0.7");
    EXPECT_EQ(pages.fetchPageText(server.url("/big")), "");
}

// A lobby address that keeps failing is asked again at every refresh: the log hears of the first
// ten failures and, once the service ends, of how many there were.
TEST(HttpPageTextTest, RepeatedFailuresAreLoggedTenTimesThenCounted)
{
    // The capture is made outside the inner block so that it outlives the service and also catches
    // what the service logs while it is destroyed.
    const testing::WarningCapture capture;
    {
        // The end of this block destroys the service, which makes it log its count.
        HttpPageText pages;
        // An ftp address is refused without a connection, so a thousand failures take little time.
        for (int i = 0; i < 1000; ++i) {
            EXPECT_EQ(pages.fetchPageText("ftp://lobby.example/list"), "");
        }
    }
    EXPECT_EQ(capture.countHolding("no web address"), 10);
    EXPECT_EQ(capture.countHolding("web pages: 1000 warnings in all, the first 10 logged"), 1);
    // Ten single warnings and one count make eleven; the other 990 failures must leave no line of
    // any kind.
    EXPECT_EQ(capture.warnings().size(), 11U);
}

TEST(HttpPageTextTest, ServerThatNeverAnswersGivesNothingAtTheTimeOut)
{
    TestHttpServer server;
    server.setReply("/slow", {200, "<body>late</body>", "text/html", Delivery::Silent});
    HttpPageText pages({std::chrono::milliseconds(300), 1 << 20});
    QElapsedTimer waited;
    waited.start();

    EXPECT_EQ(pages.fetchPageText(server.url("/slow")), "");
    // The lower bound shows that the fetch really waited for its time-out and did not fail at once
    // for another reason. The upper one leaves room for a loaded machine.
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_LT(waited.elapsed(), 5000);
}

TEST(HttpPageTextTest, CallersShorterBoundCutsTheWaitButNeverLengthensIt)
{
    TestHttpServer server;
    server.setReply("/slow", {200, "<body>late</body>", "text/html", Delivery::Silent});
    server.setReply("/page", {200, "<body>soon</body>", "text/html"});
    // The service's own limit of 2000 ms lies between the two bounds passed below, so each call
    // shows which of the two applies.
    HttpPageText pages({std::chrono::milliseconds(2000), 1 << 20});
    QElapsedTimer waited;

    // Each wait ends no sooner than the shorter bound, and long before the next one.
    waited.start();
    // The smaller of the two limits counts: here 100 ms against 2000 ms, so the caller's bound
    // ends the wait.
    EXPECT_EQ(pages.fetchPageTextWithin(server.url("/slow"), std::chrono::milliseconds(100)), "");
    EXPECT_GE(waited.elapsed(), 100);
    EXPECT_LT(waited.elapsed(), 2000);

    waited.start();
    // Five minutes against 2000 ms: the service's limit still applies, and a caller cannot wait
    // longer by asking for more.
    EXPECT_EQ(pages.fetchPageTextWithin(server.url("/slow"), std::chrono::minutes(5)), "");
    EXPECT_GE(waited.elapsed(), 2000);
    EXPECT_LT(waited.elapsed(), 20000);

    EXPECT_EQ(
        pages.fetchPageTextWithin(server.url("/page"), std::chrono::milliseconds(2000)), "soon");
}

TEST(HttpPageTextTest, AFailedFetchLogsItsAddressWithoutTheQuery)
{
    TestHttpServer server;
    server.setReply("/script.php", {403, "<body>no</body>"});
    HttpPageText pages({std::chrono::seconds(10), 1 << 20});

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(pages.fetchPageText(server.url("/script.php?xPass=Secret4242&name=Ann")), "");
    // This returns what was written since the capture began and gives stderr back, so it has to
    // come after the fetch and before the checks.
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("/script.php"), std::string::npos) << logged;
    EXPECT_NE(logged.find("HTTP 403"), std::string::npos) << logged;
    // The query can carry a password, so the log may name the path and the status but nothing
    // after the question mark.
    EXPECT_EQ(logged.find("Secret4242"), std::string::npos) << logged;
}

TEST(HttpPageTextTest, PageOverTheSizeCapGivesNothing)
{
    TestHttpServer server;
    server.setReply("/big", {200, "<body>" + std::string(5000, 'x') + "</body>"});
    server.setReply("/small", {200, "<body>" + std::string(500, 'x') + "</body>"});
    // With their tags the two pages are 5013 and 513 bytes long, one on each side of the cap of
    // 1000. The second fetch also shows that a refused page does not spoil the service for the
    // next one.
    HttpPageText pages({std::chrono::seconds(10), 1000});

    EXPECT_EQ(pages.fetchPageText(server.url("/big")), "");
    EXPECT_EQ(pages.fetchPageText(server.url("/small")), std::string(500, 'x'));
}

TEST(HttpPageTextTest, DefaultCapRefusesAPageOverOneMebibyte)
{
    TestHttpServer server;
    // One byte more than 1 << 20, that is 1048577, sent as plain text so that no markup has to be
    // counted in.
    server.setReply("/huge", {200, std::string((1 << 20) + 1, 'x'), "text/plain"});
    HttpPageText pages;
    EXPECT_EQ(pages.fetchPageText(server.url("/huge")), "");
}

// Both ways a page is fetched: from the address the system chooses, or from one of this machine.
struct FetchPathRow
{
    const char* name;
    const char* localAddress;
};

constexpr FetchPathRow kFetchPaths[] = {
    {"FromAnyAddress", ""},
    {"FromALocalAddress", "127.0.0.7"},
};

class PageTextPathTest : public ::testing::TestWithParam<FetchPathRow>
{ };

TEST_P(PageTextPathTest, ControlCharactersNeverReachTheText)
{
    // Both pages are arrays, not pointers, so that sizeof counts past the zero byte inside them.
    // Taking 1 off leaves out the zero that ends the literal.
    constexpr char kLobbyPage[] = "<body>#Name\0Ann\x1b[2J#End\x7f!</body>";
    constexpr char kPlainPage[] = "4.79\0\x01\tnew\r\nline";
    TestHttpServer server;
    server.setReply("/lobby",
        {200, std::string(kLobbyPage, sizeof kLobbyPage - 1), "text/html; charset=utf-8"});
    server.setReply("/plain",
        {200, std::string(kPlainPage, sizeof kPlainPage - 1), "text/plain; charset=utf-8"});
    HttpPageText pages({}, GetParam().localAddress);
    // Only the control characters themselves go: the escape character before "[2J" is dropped and
    // the printable rest of the sequence stays.
    EXPECT_EQ(pages.fetchPageText(server.url("/lobby")), "#NameAnn[2J#End!");
    // Tab, carriage return and line feed are control characters too, but they are kept as white
    // space; the zero byte and \x01 are not.
    EXPECT_EQ(pages.fetchPageText(server.url("/plain")), "4.79\tnew\r\nline");
}

// Servers that would fill the memory or never end, each against small limits.
struct PageBoundRow
{
    const char* name;
    Delivery delivery;
    // The fetch ends at its deadline, not at once for a cap or a refusal.
    bool atTheDeadline;
    int status = 200;
};

// Against a cap or a refusal, limits far above the time the fetch takes to end on a loaded machine:
// one that ends before them ended on the cap or the refusal.
constexpr PageFetchLimits kFarLimits {std::chrono::seconds(60), 1 << 20, std::chrono::seconds(60)};
// Against a drip, a deadline of its own; the fetch ends no sooner, and within ten times as long.
constexpr PageFetchLimits kDripLimits {
    std::chrono::milliseconds(2000), 1 << 20, std::chrono::milliseconds(1000)};

// The two Drip rows differ in their status: with 200 the body is awaited until the deadline, with
// 404 the head alone settles the result and the fetch must not wait for the body.
constexpr PageBoundRow kPageBounds[] = {
    {"EndlessChunkedBodyStopsAtTheCap", Delivery::EndlessChunked, false},
    {"AnnouncedTenGibibytesAreRefusedAtOnce", Delivery::HugeAnnounced, false},
    {"OneByteDripEndsAtTheDeadline", Delivery::Drip, true},
    {"DripOfANotFoundEndsWhenItsHeadArrives", Delivery::Drip, false, 404},
};

// Each server is met over each fetch path, which makes four times two cases.
class PageTextBoundTest : public ::testing::TestWithParam<std::tuple<PageBoundRow, FetchPathRow>>
{ };

TEST_P(PageTextBoundTest, GivesNothingInTimeKeepsMemoryAndClosesTheConnection)
{
    const auto& [row, path] = GetParam();
    TestHttpServer server;
    server.setReply("/flood", {row.status, "", "text/html", row.delivery});
    const PageFetchLimits limits = row.atTheDeadline ? kDripLimits : kFarLimits;
    HttpPageText pages(limits, path.localAddress);
    const testing::MemoryWatch memory;
    QElapsedTimer waited;
    waited.start();

    EXPECT_EQ(pages.fetchPageText(server.url("/flood")), "");

    if (row.atTheDeadline) {
        // elapsed() gives milliseconds, so these comparisons rely on the time-out being held in
        // milliseconds as well. For the drip the fetch must end between 2000 and 20000 ms; ending
        // at the idle time-out of 1000 ms would fail here, as the bytes that keep coming must hold
        // that one off.
        EXPECT_GE(waited.elapsed(), limits.timeout.count());
        EXPECT_LT(waited.elapsed(), 10 * limits.timeout.count());
    } else {
        EXPECT_LT(waited.elapsed(), limits.timeout.count()) << "it ended at its deadline";
    }
    EXPECT_LT(memory.peakGrowthBytes(), 50 << 20);
    // The fetch may return before the server has noticed the closed connection, so this is waited
    // for and not read once.
    EXPECT_TRUE(testing::waitUntil(
        [&] { return !server.streams().empty() && server.streams()[0].closedByClient; }));
}

INSTANTIATE_TEST_SUITE_P(Servers,
    PageTextBoundTest,
    ::testing::Combine(::testing::ValuesIn(kPageBounds), ::testing::ValuesIn(kFetchPaths)),
    [](const auto& info) {
        // The two names are joined, as in "OneByteDripEndsAtTheDeadlineFromAnyAddress", because
        // the server's name alone would occur once for each path and test names must be unique.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

TEST_P(PageTextPathTest, RequestAsksForThePageAsItIsOverAConnectionThatCloses)
{
    TestHttpServer server;
    server.setReply("/page", {200, "<body>plain</body>"});
    HttpPageText pages({}, GetParam().localAddress);
    EXPECT_EQ(pages.fetchPageText(server.url("/page?a=1")), "plain");

    ASSERT_EQ(server.streams().size(), 1u);
    const std::string request = server.streams()[0].request;
    // rfind from position 0 can match only at the very start, so this checks that the request
    // begins with exactly this line.
    EXPECT_EQ(request.rfind("GET /page?a=1 HTTP/1.1\r\n", 0), 0u) << request;
    // The Host line is matched without its port, which is whatever the server was given. The
    // leading line breaks make sure that a header name is found at the start of its line.
    for (const char* line :
        {"\r\nHost: 127.0.0.1:", "\r\nAccept-Encoding: identity", "\r\nConnection: close"}) {
        EXPECT_NE(request.find(line), std::string::npos) << line << " in " << request;
    }
}

TEST_P(PageTextPathTest, SilentServerIsLeftAtTheIdleTimeOut)
{
    TestHttpServer server;
    server.setReply("/quiet", {200, "<body>late</body>", "text/html", Delivery::Silent});
    // The whole fetch may take 60 s but a silence only 300 ms, so a quick end can come only from
    // the idle time-out.
    HttpPageText pages({std::chrono::seconds(60), 1 << 20, std::chrono::milliseconds(300)},
        GetParam().localAddress);
    QElapsedTimer waited;
    waited.start();

    EXPECT_EQ(pages.fetchPageText(server.url("/quiet")), "");
    EXPECT_GE(waited.elapsed(), 300);
    // Ten times the idle time-out, long before the whole fetch's.
    EXPECT_LT(waited.elapsed(), 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PageTextPathTest, ::testing::ValuesIn(kFetchPaths), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(HttpPageTextTest, NoServerOrNoWebAddressGivesNothing)
{
    HttpPageText pages({std::chrono::seconds(5), 1 << 20});
    std::uint16_t closedPort = 0;
    {
        TestHttpServer gone;
        // The port is noted while the server still has it; once the block ends, the server is gone
        // and nothing of this test listens there.
        closedPort = gone.port();
    }
    EXPECT_EQ(pages.fetchPageText("http://127.0.0.1:" + std::to_string(closedPort) + "/x"), "");
    EXPECT_EQ(pages.fetchPageText("file:///etc/hostname"), "");
    EXPECT_EQ(pages.fetchPageText("not an address"), "");
}

TEST(HttpPageTextTest, TimersTickAndANestedFetchReturnsFirstWhileWaiting)
{
    TestHttpServer server;
    server.setReply("/outer", {200, "<body>outer</body>", "text/html", Delivery::Silent});
    server.setReply("/inner", {200, "<body>inner</body>"});
    // One service handles both fetches, so it must allow a second call while the first is still
    // waiting. The 1500 ms also bound how long the outer fetch waits for its silent server.
    HttpPageText pages({std::chrono::milliseconds(1500), 1 << 20});
    std::vector<std::string> order;
    QTimer tick;
    tick.setSingleShot(true);
    // This runs inside the outer fetch, from the event loop that it keeps going while it waits.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        order.push_back("tick");
        order.push_back(pages.fetchPageText(server.url("/inner")));
    });
    // At 50 ms the timer fires well within the outer fetch's 1500 ms, which leaves the inner one
    // time to finish first.
    tick.start(50);

    // The argument is worked out before push_back changes the list, so the entries added during
    // the wait come first.
    order.push_back(pages.fetchPageText(server.url("/outer")));

    // The last entry is the outer fetch's empty result, since its server never answered. The inner
    // fetch must have got its own page, unharmed by the one still waiting around it.
    EXPECT_EQ(order, (std::vector<std::string> {"tick", "inner", ""}));
}

} // namespace
} // namespace corvandel::platform

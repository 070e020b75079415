// SPDX-License-Identifier: GPL-3.0-or-later
// A server that sends "100 Continue" replies one after another for ever: they count against the
// head's bound together, so the page fetch and the download give up as soon as an endless head
// makes them, long before their limits on time, close the connection, and the next fetch works.

#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "support/Deadline.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;

class EndlessInterimTest : public ::testing::Test
{
protected:
    EndlessInterimTest()
    {
        server.setReply(
            "/endless", {200, "", "text/html", TestHttpServer::Delivery::EndlessInterim});
        server.setReply("/page", {200, "<body>fine</body>"});
        download.setOnComplete([this] { end = "complete"; });
        download.setOnError([this](const TransferFailure& failure) {
            end = "error " + std::to_string(failure.number) + " "
                + transferFailureText(failure, false);
        });
    }

    [[nodiscard]] bool closedByTheClient() const
    {
        return testing::waitUntil(
            [this] { return !server.streams().empty() && server.streams()[0].closedByClient; }, 5s);
    }

    TestHttpServer server;
    // Limits on time far beyond what the head's bound takes: a fetch that ends in half of them
    // ended at the bound.
    HttpPageText pages {{20s, 1 << 20, 20s}};
    HttpDownload download {{.stallTimeout = 20s, .deadline = 20s}};
    testing::TempFolder folder;
    std::string end;
};

TEST_F(EndlessInterimTest, PageGivesUpAtTheHeadsBound)
{
    QElapsedTimer took;
    took.start();

    EXPECT_EQ(pages.fetchPageText(server.url("/endless")), "");

    EXPECT_LT(took.elapsed(), 10000) << "it gave up at its deadline, not at the head's bound";
    EXPECT_TRUE(closedByTheClient()) << "the server still sends into an open connection";
    EXPECT_EQ(pages.fetchPageText(server.url("/page")), "fine");
}

TEST_F(EndlessInterimTest, DownloadGivesUpAtTheHeadsBound)
{
    ASSERT_EQ(download.start(server.url("/endless"), folder.path() / "program"), std::nullopt);
    ASSERT_TRUE(testing::waitUntil([this] { return !end.empty(); }, 10s));

    EXPECT_EQ(end, "error 399 the server's reply cannot be read");
    EXPECT_TRUE(closedByTheClient()) << "the server still sends into an open connection";
    server.setReply("/page", {200, "program", "application/octet-stream"});
    end.clear();
    ASSERT_EQ(download.start(server.url("/page"), folder.path() / "program"), std::nullopt);
    ASSERT_TRUE(testing::waitUntil([this] { return !end.empty(); }));
    EXPECT_EQ(end, "complete");
}

} // namespace
} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// A site whose name has a dead address before its live one: the page fetch and the download
// reach the live one a quarter of a second later, not after a connect timeout; a name whose
// addresses all fail, or that has none, says so. The name's addresses are given, not looked up.

#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "support/Deadline.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;

// A listener on `address` at `port` that never accepts and whose backlog is full: the kernel
// drops each new connection's first packet, as a path that loses packets does.
class DeadListener
{
public:
    DeadListener(const char* address, std::uint16_t port)
    {
        sockaddr_in where {};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &where.sin_addr);
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const auto* at = reinterpret_cast<const sockaddr*>(&where);
        m_listening = ::bind(m_listener, at, sizeof where) == 0 && ::listen(m_listener, 0) == 0;
        // One connection fills a backlog of none; two more make sure.
        for (int i = 0; i < 3 && m_listening; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            (void)::connect(filler, at, sizeof where);
            m_fillers.push_back(filler);
        }
    }
    ~DeadListener()
    {
        for (const int filler : m_fillers) {
            ::close(filler);
        }
        ::close(m_listener);
    }
    DeadListener(const DeadListener&) = delete;
    DeadListener& operator=(const DeadListener&) = delete;

    [[nodiscard]] bool listening() const { return m_listening; }

private:
    int m_listener = -1;
    bool m_listening = false;
    std::vector<int> m_fillers;
};

constexpr const char* kDeadAddress = "127.0.0.2";
// Nothing listens there: a connection is refused at once.
constexpr const char* kRefusingAddress = "127.0.0.3";
constexpr const char* kSiteAddress = "127.0.0.1";

struct DeadAddressRow
{
    const char* name;
    std::vector<std::string> addresses;
    // The page's text, or how the download ended.
    const char* page;
    const char* download;
};

const DeadAddressRow kDeadAddressRows[] = {
    {"DeadAddressFirst", {kDeadAddress, kSiteAddress}, "fine", "complete program"},
    {"RefusingAddressFirst", {kRefusingAddress, kSiteAddress}, "fine", "complete program"},
    {"TwoDeadAddressesFirst",
        {kDeadAddress, kDeadAddress, kSiteAddress},
        "fine",
        "complete program"},
    {"SiteFirst", {kSiteAddress, kDeadAddress}, "fine", "complete program"},
    {"OnlyARefusingAddress", {kRefusingAddress}, "", "error 1 the server refuses the connection"},
    {"NoAddress", {}, "", "error 3 the server site.test is not found"},
};

class DeadFirstAddressTest : public ::testing::TestWithParam<DeadAddressRow>
{
protected:
    DeadFirstAddressTest()
    {
        server.setReply("/page", {200, "<body>fine</body>"});
        server.setReply("/program", {200, "program", "application/octet-stream"});
        download.setOnComplete([this] { end = "complete " + testing::fileText(file); });
        download.setOnInterrupted([this] { end = "interrupted"; });
        download.setOnError([this](const TransferFailure& failure) {
            end = "error " + std::to_string(failure.number) + " "
                + transferFailureText(failure, false);
        });
    }

    [[nodiscard]] std::string address(const std::string& path) const
    {
        return "http://site.test:" + std::to_string(server.port()) + path;
    }

    TestHttpServer server;
    DeadListener dead {kDeadAddress, server.port()};
    const HostLookup lookUp = [](const std::string& host) {
        return host == "site.test" ? GetParam().addresses : std::vector<std::string> {};
    };
    // Far shorter than a connect timeout, so that only the race can reach the site in time.
    HttpPageText pages {{3s, 1 << 20, 3s}, {}, lookUp};
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "program";
    HttpDownload download {{.stallTimeout = 3s, .deadline = 3s}, {}, lookUp};
    std::string end;
};

TEST_P(DeadFirstAddressTest, PageIsReadWellInsideASecond)
{
    ASSERT_TRUE(dead.listening());
    QElapsedTimer took;
    took.start();

    EXPECT_EQ(pages.fetchPageText(address("/page")), GetParam().page);

    EXPECT_LT(took.elapsed(), 1000);
}

TEST_P(DeadFirstAddressTest, DownloadEndsWellInsideASecond)
{
    ASSERT_TRUE(dead.listening());
    QElapsedTimer took;
    took.start();

    ASSERT_EQ(download.start(address("/program"), file), std::nullopt);
    ASSERT_TRUE(testing::waitUntil([this] { return !end.empty(); }, 10s));

    EXPECT_EQ(end, GetParam().download);
    EXPECT_LT(took.elapsed(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DeadFirstAddressTest, ::testing::ValuesIn(kDeadAddressRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform

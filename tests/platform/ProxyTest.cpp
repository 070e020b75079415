// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's proxy, as its environment sets it: plain http goes through an HTTP proxy as a
// whole-address GET (so a proxy that opens tunnels only to port 443 still serves it), https goes
// through a CONNECT tunnel, the credentials in the proxy's address are sent, https_proxy alone
// serves https only, and no_proxy bypasses the proxy. The environment is set in this process
// only, for each test, and restored after it.

#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "support/Deadline.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
using testing::TestHttpServer;

// A proxy on 127.0.0.1 as its documentation recommends setting one up: tunnels (CONNECT) only to
// port 443, unless told to open them to any port, and whole-address GETs of http pages for any
// host; it reaches every host on 127.0.0.1. It serves one connection at a time on a thread of its
// own and records each request's head.
class TestProxy
{
public:
    explicit TestProxy(bool tunnelsToAnyPort = false)
        : m_tunnelsToAnyPort(tunnelsToAnyPort)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where {};
        where.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
        ::bind(m_listener, reinterpret_cast<const sockaddr*>(&where), sizeof where);
        ::listen(m_listener, 8);
        socklen_t size = sizeof where;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&where), &size);
        m_port = ntohs(where.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~TestProxy()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    TestProxy(const TestProxy&) = delete;
    TestProxy& operator=(const TestProxy&) = delete;

    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::vector<std::string> heads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_heads;
    }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd waiting {m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    static std::string readHead(int socket)
    {
        std::string head;
        std::array<char, 1> byte {};
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536
            && ::recv(socket, byte.data(), 1, 0) == 1) {
            head += byte[0];
        }
        return head;
    }

    static void sendAll(int socket, const std::string& bytes)
    {
        (void)::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    void answer(int client)
    {
        const std::string head = readHead(client);
        {
            const std::lock_guard lock(m_mutex);
            m_heads.push_back(head);
        }
        if (head.rfind("CONNECT ", 0) == 0) {
            const std::string target = head.substr(8, head.find(' ', 8) - 8);
            const bool to443 = target.size() > 4 && target.substr(target.size() - 4) == ":443";
            if (!m_tunnelsToAnyPort) {
                sendAll(client,
                    to443 ? "HTTP/1.1 502 Bad Gateway\r\n\r\n" : "HTTP/1.1 403 Forbidden\r\n\r\n");
                return;
            }
            const int origin = connectToLoopback(std::stoi(target.substr(target.rfind(':') + 1)));
            if (origin < 0) {
                sendAll(client, "HTTP/1.1 502 Bad Gateway\r\n\r\n");
                return;
            }
            sendAll(client, "HTTP/1.1 200 Connection established\r\n\r\n");
            relay(client, origin);
            ::close(origin);
            return;
        }
        // "GET http://host:port/path HTTP/1.1": the path goes to 127.0.0.1 at that port.
        const std::size_t hostAt = head.find("://");
        const std::size_t pathAt = head.find('/', hostAt + 3);
        const std::size_t colon = head.rfind(':', pathAt);
        if (head.rfind("GET ", 0) != 0 || hostAt == std::string::npos || colon < hostAt + 3) {
            sendAll(client, "HTTP/1.1 400 Bad Request\r\n\r\n");
            return;
        }
        const int port = std::stoi(head.substr(colon + 1, pathAt - colon - 1));
        const std::string path = head.substr(pathAt, head.find(' ', pathAt) - pathAt);
        const int origin = connectToLoopback(port);
        if (origin < 0) {
            sendAll(client, "HTTP/1.1 502 Bad Gateway\r\n\r\n");
            return;
        }
        sendAll(origin, "GET " + path + " HTTP/1.1\r\nHost: origin\r\nConnection: close\r\n\r\n");
        std::array<char, 4096> bytes {};
        for (ssize_t got = 0; (got = ::recv(origin, bytes.data(), bytes.size(), 0)) > 0;) {
            sendAll(client, std::string(bytes.data(), static_cast<std::size_t>(got)));
        }
        ::close(origin);
    }

    // A connection to 127.0.0.1 at `port`; -1 when none is made.
    static int connectToLoopback(int port)
    {
        const int origin = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where {};
        where.sin_family = AF_INET;
        where.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
        if (::connect(origin, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
            ::close(origin);
            return -1;
        }
        return origin;
    }

    // Carries the bytes both ways until either end closes.
    void relay(int client, int origin) const
    {
        std::array<pollfd, 2> ends {pollfd {client, POLLIN, 0}, pollfd {origin, POLLIN, 0}};
        std::array<char, 4096> bytes {};
        while (!m_stop) {
            if (::poll(ends.data(), ends.size(), 20) <= 0) {
                continue;
            }
            for (std::size_t from = 0; from < ends.size(); ++from) {
                if (ends[from].revents == 0) {
                    continue;
                }
                const ssize_t got = ::recv(ends[from].fd, bytes.data(), bytes.size(), 0);
                if (got <= 0) {
                    return;
                }
                sendAll(ends[1 - from].fd, std::string(bytes.data(), std::size_t(got)));
            }
        }
    }

    const bool m_tunnelsToAnyPort;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heads;
    std::thread m_thread;
};

// A certificate for "site.test" and its key, made for this test alone.
constexpr const char* kSiteCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBlDCCATugAwIBAgIUKk+g+rtP86oLTRjcZKLkon+iquAwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJc2l0ZS50ZXN0MCAXDTI2MTIxODA2MTgyNVoYDzIxMjYxMTI0
MDYxODI1WjAUMRIwEAYDVQQDDAlzaXRlLnRlc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASbvHUVfxykzchAOtMrncXUsdVniY7aizpopaKlmyvs3FV9LvNlAPuJ
j9x/UJLswuvRUj+NjMNOiP27bsoTD2yXo2kwZzAdBgNVHQ4EFgQUb3HL8UUV4rEm
XymIzM9EFEZX5DEwHwYDVR0jBBgwFoAUb3HL8UUV4rEmXymIzM9EFEZX5DEwDwYD
VR0TAQH/BAUwAwEB/zAUBgNVHREEDTALgglzaXRlLnRlc3QwCgYIKoZIzj0EAwID
RwAwRAIgeDtIdvikzXtHwVX3gCIN9/qlPC8VK6lDcxO6GoqO020CIDBkb/SB1bI1
36D84h/Y5qGoUNWFiGyRJp9MxHI5jXZu
-----END CERTIFICATE-----
)";
constexpr const char* kSiteKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgjJ7FUWUC8RtK5twi
MJTThkqCRS/Ccl8DAM/X1GEvyeGhRANCAASbvHUVfxykzchAOtMrncXUsdVniY7a
izpopaKlmyvs3FV9LvNlAPuJj9x/UJLswuvRUj+NjMNOiP27bsoTD2yX
-----END PRIVATE KEY-----
)";

// An https site on 127.0.0.1 that answers every request with `body`, on the test's own thread;
// the client trusts its certificate while it lives.
class SecureSite
{
public:
    explicit SecureSite(std::string body)
        : m_body(std::move(body))
        , m_trusted(QSslConfiguration::defaultConfiguration())
    {
        const QSslCertificate certificate {QByteArray(kSiteCertificate)};
        QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
        serving.setLocalCertificate(certificate);
        serving.setPrivateKey(QSslKey(QByteArray(kSiteKey), QSsl::Ec));
        m_server.setSslConfiguration(serving);
        QSslConfiguration trusting = m_trusted;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (socket->readAll().contains("\r\n\r\n")) {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                      "Content-Length: "
                            + QByteArray::number(qsizetype(m_body.size())) + "\r\n\r\n"
                            + QByteArray::fromStdString(m_body));
                        socket->disconnectFromHost();
                    }
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    ~SecureSite() { QSslConfiguration::setDefaultConfiguration(m_trusted); }
    SecureSite(const SecureSite&) = delete;
    SecureSite& operator=(const SecureSite&) = delete;

    [[nodiscard]] std::uint16_t port() const { return m_server.serverPort(); }

private:
    std::string m_body;
    QSslConfiguration m_trusted;
    QSslServer m_server;
};

// The proxy settings of the environment, cleared for a test and restored after it.
class ProxyEnvironment
{
public:
    ProxyEnvironment()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (const char* value = std::getenv(kNames[i])) {
                m_saved[i] = value;
            }
            ::unsetenv(kNames[i]);
        }
    }
    ~ProxyEnvironment()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (m_saved[i]) {
                ::setenv(kNames[i], m_saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

    static void set(const char* name, const std::string& value)
    {
        ::setenv(name, value.c_str(), 1);
    }

private:
    static constexpr std::array kNames {"http_proxy",
        "https_proxy",
        "all_proxy",
        "no_proxy",
        "HTTP_PROXY",
        "HTTPS_PROXY",
        "ALL_PROXY",
        "NO_PROXY"};
    std::array<std::optional<std::string>, kNames.size()> m_saved;
};

class ProxyTest : public ::testing::Test
{
protected:
    ProxyTest() { server.setReply("/page", {200, "<body>fine</body>"}); }

    // An address on the site, by a name that is not this machine's, so that the proxy counts.
    [[nodiscard]] std::string address(const char* scheme) const
    {
        return std::string(scheme) + "://site.test:" + std::to_string(server.port()) + "/page";
    }
    [[nodiscard]] std::string proxyAddress(const std::string& user = {}) const
    {
        return "http://" + user + "127.0.0.1:" + std::to_string(proxy.port());
    }

    ProxyEnvironment environment;
    TestHttpServer server;
    TestProxy proxy;
    HttpPageText pages {{5s, 1 << 20, 5s}, {}, [](const std::string& host) {
                            return host == "site.test" ? std::vector<std::string> {"127.0.0.1"}
                                                       : std::vector<std::string> {};
                        }};
};

TEST_F(ProxyTest, PlainPageGoesThroughTheProxyAsAWholeAddressGet)
{
    ProxyEnvironment::set("http_proxy", proxyAddress());

    EXPECT_EQ(pages.fetchPageText(address("http")), "fine");

    ASSERT_EQ(proxy.heads().size(), 1u);
    EXPECT_EQ(proxy.heads()[0].rfind("GET " + address("http") + " HTTP/1.1\r\n", 0), 0u)
        << proxy.heads()[0];
    EXPECT_EQ(server.requests(), std::vector<std::string> {"/page"});
}

TEST_F(ProxyTest, CredentialsInTheProxysAddressAreSentToIt)
{
    ProxyEnvironment::set("http_proxy", proxyAddress("player:s3cret@"));

    EXPECT_EQ(pages.fetchPageText(address("http")), "fine");

    ASSERT_EQ(proxy.heads().size(), 1u);
    // "player:s3cret" in base 64.
    EXPECT_NE(proxy.heads()[0].find("\r\nProxy-Authorization: Basic cGxheWVyOnMzY3JldA==\r\n"),
        std::string::npos)
        << proxy.heads()[0];
}

TEST_F(ProxyTest, HttpsProxyAloneServesHttpsThroughATunnelAndLeavesHttpStraight)
{
    ProxyEnvironment::set("https_proxy", proxyAddress());

    EXPECT_EQ(pages.fetchPageText(address("http")), "fine");
    EXPECT_TRUE(proxy.heads().empty()) << "plain http went through the https proxy";

    testing::TempFolder folder;
    HttpDownload download;
    std::string end;
    download.setOnError([&end](const TransferFailure& failure) {
        end = std::to_string(failure.number) + " " + transferFailureText(failure, false);
    });
    ASSERT_EQ(download.start(address("https"), folder.path() / "program"), std::nullopt);
    ASSERT_TRUE(testing::waitUntil([&end] { return !end.empty(); }));

    ASSERT_EQ(proxy.heads().size(), 1u);
    const std::string authority = "site.test:" + std::to_string(server.port());
    EXPECT_EQ(proxy.heads()[0].rfind("CONNECT " + authority + " HTTP/1.1\r\n", 0), 0u)
        << proxy.heads()[0];
    // This proxy opens tunnels to port 443 only.
    EXPECT_EQ(end, "403 the proxy does not let the request through (Forbidden)");
    EXPECT_EQ(server.requests(), std::vector<std::string> {"/page"}) << "only the plain page came";
}

TEST_F(ProxyTest, SecurePageComesThroughATunnelFromTheServerItNames)
{
    TestProxy tunnels(true);
    ProxyEnvironment::set("https_proxy", "http://127.0.0.1:" + std::to_string(tunnels.port()));
    SecureSite site("secure and fine");

    EXPECT_EQ(pages.fetchPageText("https://site.test:" + std::to_string(site.port()) + "/page"),
        "secure and fine");

    ASSERT_EQ(tunnels.heads().size(), 1u);
    EXPECT_EQ(tunnels.heads()[0].rfind(
                  "CONNECT site.test:" + std::to_string(site.port()) + " HTTP/1.1\r\n", 0),
        0u)
        << tunnels.heads()[0];
}

TEST_F(ProxyTest, NoProxyBypassesIt)
{
    ProxyEnvironment::set("http_proxy", proxyAddress());
    ProxyEnvironment::set("no_proxy", "site.test");

    EXPECT_EQ(pages.fetchPageText(address("http")), "fine");

    EXPECT_TRUE(proxy.heads().empty());
    EXPECT_EQ(server.requests(), std::vector<std::string> {"/page"});
}

TEST_F(ProxyTest, ThisMachineIsReachedStraight)
{
    ProxyEnvironment::set("http_proxy", proxyAddress());

    EXPECT_EQ(pages.fetchPageText(server.url("/page")), "fine");

    EXPECT_TRUE(proxy.heads().empty());
}

} // namespace
} // namespace corvandel::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page text over HTTP. The wait runs a nested Qt event loop, bounded in time and size, so a page
// that never comes, never ends or comes a byte at a time cannot hang the caller or fill its
// memory: Qt reads ahead no more than a small buffer, and the fetch keeps no more than the cap.

#include "platform/PageText.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QUrl;

namespace corvandel::platform {

struct PageFetchLimits
{
    // The whole fetch, however the bytes come.
    std::chrono::milliseconds timeout {10000};
    // The page's bytes kept at most; a longer page gives nothing.
    std::int64_t maxBytes = 1 << 20;
    // The longest wait for the next bytes.
    std::chrono::milliseconds idleTimeout {5000};
    // The most bytes Qt reads ahead of the fetch.
    std::int64_t readBufferBytes = 64 * 1024;
};

class HttpPageText final : public PageText
{
public:
    // With a `localAddress` ("127.0.0.2") every fetch leaves from that address of this machine,
    // so that a second copy of the game on it is a player of its own to the lobby. Such a fetch
    // asks in HTTP/1.0 and reads only a plain body: a chunked or compressed reply gives nothing.
    explicit HttpPageText(PageFetchLimits limits = {}, std::string localAddress = {});
    ~HttpPageText() override;

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;
    [[nodiscard]] std::string fetchPageTextWithin(
        const std::string& url, std::chrono::milliseconds timeout) override;

private:
    // What came back, before it is decoded; `failure` says why nothing did.
    struct RawPage
    {
        std::string failure;
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };

    std::string fetch(const std::string& url, const PageFetchLimits& limits);
    [[nodiscard]] RawPage fetchByNetworkAccess(const QUrl& address, const PageFetchLimits& limits);
    [[nodiscard]] RawPage fetchFromLocalAddress(const QUrl& address, const PageFetchLimits& limits);

    PageFetchLimits m_limits;
    std::string m_localAddress;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace corvandel::platform

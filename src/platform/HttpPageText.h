// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page text over HTTP, read by the game's own bounded reader (HttpGet.h). The wait runs a nested
// Qt event loop, bounded in time and size, so a page that never comes, never ends or comes a byte
// at a time cannot hang the caller or fill its memory: no more than a small buffer is read ahead,
// the fetch keeps no more than the cap, and giving up closes the connection at once.

#include "platform/Log.h"
#include "platform/PageText.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace corvandel::platform {

struct PageFetchLimits
{
    // The whole fetch, however the bytes come.
    std::chrono::milliseconds timeout {10000};
    // The page's bytes kept at most; a longer page gives nothing.
    std::int64_t maxBytes = 1 << 20;
    // The longest wait for the next bytes.
    std::chrono::milliseconds idleTimeout {5000};
    // The most bytes read ahead of the fetch.
    std::int64_t readBufferBytes = 64 * 1024;
};

class HttpPageText final : public PageText
{
public:
    // With a `localAddress` ("127.0.0.2") every fetch leaves from that address of this machine,
    // so that a second copy of the game on it is a player of its own to the lobby.
    explicit HttpPageText(PageFetchLimits limits = {}, std::string localAddress = {});

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;
    [[nodiscard]] std::string fetchPageTextWithin(
        const std::string& url, std::chrono::milliseconds timeout) override;

private:
    std::string fetch(const std::string& url, const PageFetchLimits& limits);

    PageFetchLimits m_limits;
    std::string m_localAddress;
    // A lobby or site that keeps failing is asked again and again: a run logs the first few.
    CappedWarnings m_warnings {"web pages"};
};

} // namespace corvandel::platform

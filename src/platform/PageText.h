// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain text of a web page, fetched while the caller waits.

#include <chrono>
#include <string>

namespace corvandel::platform {

class PageText
{
public:
    PageText() = default;
    PageText(const PageText&) = delete;
    PageText& operator=(const PageText&) = delete;
    virtual ~PageText() = default;

    // The page's text without markup, entities decoded; "" on any failure (no answer in time, an
    // error status, a page too large). While it waits other events run: timers tick, sockets and
    // clicks are delivered, and a handler that runs meanwhile may fetch a page of its own.
    [[nodiscard]] virtual std::string fetchPageText(const std::string& url) = 0;
    // The same, waiting `timeout` at most when that is shorter than the fetch's own limit. The
    // default suits a fetch that never waits.
    [[nodiscard]] virtual std::string fetchPageTextWithin(
        const std::string& url, std::chrono::milliseconds timeout)
    {
        (void)timeout;
        return fetchPageText(url);
    }
};

} // namespace corvandel::platform

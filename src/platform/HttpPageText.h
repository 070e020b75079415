// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page text over HTTP. The wait runs a nested Qt event loop, bounded in time and size, so a page
// that never comes cannot hang the caller.

#include "platform/PageText.h"

#include <chrono>
#include <cstdint>
#include <memory>

class QNetworkAccessManager;

namespace corvandel::platform {

struct PageFetchLimits
{
    std::chrono::milliseconds timeout {10000};
    std::int64_t maxBytes = 1 << 20;
};

class HttpPageText final : public PageText
{
public:
    explicit HttpPageText(PageFetchLimits limits = {});
    ~HttpPageText() override;

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;
    [[nodiscard]] std::string fetchPageTextWithin(
        const std::string& url, std::chrono::milliseconds timeout) override;

private:
    std::string fetch(const std::string& url, std::chrono::milliseconds timeout);

    PageFetchLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace corvandel::platform

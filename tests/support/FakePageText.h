// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page text that answers at once from pages the test set; any other address gives "", as a
// failed fetch does.

#include "platform/PageText.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace corvandel::testing {

class FakePageText final : public platform::PageText
{
public:
    void setPage(const std::string& url, const std::string& text) { m_pages[url] = text; }
    // Runs inside the next fetches, as other events run while the program waits for a page.
    void setDuringFetch(std::function<void(const std::string& url)> action)
    {
        m_duringFetch = std::move(action);
    }
    [[nodiscard]] const std::vector<std::string>& requests() const { return m_requests; }
    // The bound of each request, in order; nothing for a request without its own bound.
    [[nodiscard]] const std::vector<std::optional<std::chrono::milliseconds>>& bounds() const
    {
        return m_bounds;
    }

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;
    [[nodiscard]] std::string fetchPageTextWithin(
        const std::string& url, std::chrono::milliseconds timeout) override;

private:
    std::string answer(const std::string& url, std::optional<std::chrono::milliseconds> bound);

    std::map<std::string, std::string> m_pages;
    std::vector<std::string> m_requests;
    std::vector<std::optional<std::chrono::milliseconds>> m_bounds;
    std::function<void(const std::string&)> m_duringFetch;
};

} // namespace corvandel::testing

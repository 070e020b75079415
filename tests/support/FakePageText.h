// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page text that answers at once from pages the test set; any other address gives "", as a
// failed fetch does.

#include "platform/PageText.h"

#include <functional>
#include <map>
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

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;

private:
    std::map<std::string, std::string> m_pages;
    std::vector<std::string> m_requests;
    std::function<void(const std::string&)> m_duringFetch;
};

} // namespace corvandel::testing

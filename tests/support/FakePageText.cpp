// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePageText.h"

namespace corvandel::testing {

// Both fetches go through answer(), which logs the address and its bound in step.
std::string FakePageText::fetchPageText(const std::string& url)
{
    return answer(url, std::nullopt);
}

std::string FakePageText::fetchPageTextWithin(
    const std::string& url, std::chrono::milliseconds timeout)
{
    return answer(url, timeout);
}

std::string FakePageText::answer(
    const std::string& url, std::optional<std::chrono::milliseconds> bound)
{
    m_requests.push_back(url);
    m_bounds.push_back(bound);
    if (m_duringFetch) {
        // A copy, so the action may replace m_duringFetch while it runs.
        const auto action = m_duringFetch;
        action(url);
    }
    // Looked up last, so a page set by the action is found.
    const auto found = m_pages.find(url);
    return found != m_pages.end() ? found->second : std::string();
}

} // namespace corvandel::testing

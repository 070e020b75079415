// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePageText.h"

namespace corvandel::testing {

std::string FakePageText::fetchPageText(const std::string& url)
{
    m_requests.push_back(url);
    if (m_duringFetch) {
        const auto action = m_duringFetch;
        action(url);
    }
    const auto found = m_pages.find(url);
    return found != m_pages.end() ? found->second : std::string();
}

} // namespace corvandel::testing

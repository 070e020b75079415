// SPDX-License-Identifier: GPL-3.0-or-later
#include "LobbyPages.h"

namespace corvandel::testing {

// Answers page requests from memory by sorting each address into a kind and returning the page
// stored for that kind. An address without one of the three known markers counts as a list
// request. Fetches are logged as they arrive, and count() classifies the log anew when asked.
online::LobbyRequestKind LobbyPages::kindOf(const std::string& url)
{
    if (url.find("&dowhat=Rqst") != std::string::npos) {
        return online::LobbyRequestKind::Lookup;
    }
    if (url.find("&dowhat=Begin") != std::string::npos) {
        return online::LobbyRequestKind::Begin;
    }
    if (url.find("&dowhat=Effacer") != std::string::npos) {
        return online::LobbyRequestKind::Remove;
    }
    return online::LobbyRequestKind::List;
}

int LobbyPages::count(online::LobbyRequestKind kind) const
{
    int fetched = 0;
    for (const std::string& url : m_requests) {
        fetched += kindOf(url) == kind ? 1 : 0;
    }
    return fetched;
}

std::string LobbyPages::fetchPageText(const std::string& url)
{
    m_requests.push_back(url);
    if (m_duringFetch) {
        // The copy lets the action replace itself through setDuringFetch() without destroying the
        // function that is running.
        const auto action = m_duringFetch;
        action(url);
    }
    // Looked up after the action, so a page set during the fetch is the one returned.
    const auto found = m_pages.find(kindOf(url));
    return found != m_pages.end() ? found->second : std::string();
}

} // namespace corvandel::testing

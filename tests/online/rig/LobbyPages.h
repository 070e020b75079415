// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby scripts as a test plays them: each kind of request gets the page the test set
// ("" when none, as after a failed fetch), and every address asked for is kept.

#include "online/LobbyRequests.h"
#include "platform/PageText.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvandel::testing {

class LobbyPages final : public platform::PageText
{
public:
    void setPage(online::LobbyRequestKind kind, std::string text)
    {
        m_pages[kind] = std::move(text);
    }
    // Runs inside each fetch, as other events run while the game waits for a page.
    void setDuringFetch(std::function<void(const std::string& url)> action)
    {
        m_duringFetch = std::move(action);
    }
    [[nodiscard]] const std::vector<std::string>& requests() const { return m_requests; }
    // The kind of the request at `url`, by its "dowhat".
    [[nodiscard]] static online::LobbyRequestKind kindOf(const std::string& url);
    // How many requests of `kind` were fetched.
    [[nodiscard]] int count(online::LobbyRequestKind kind) const;

    [[nodiscard]] std::string fetchPageText(const std::string& url) override;

private:
    std::map<online::LobbyRequestKind, std::string> m_pages;
    std::vector<std::string> m_requests;
    std::function<void(const std::string&)> m_duringFetch;
};

} // namespace corvandel::testing

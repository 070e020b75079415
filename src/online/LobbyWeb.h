// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends a lobby request the one way every sender does: draw one of the ten scripts, empty the
// reply holder, fetch the page while other events run, and keep its text in the holder.

#include "online/LobbyRequests.h"

#include <array>
#include <string>

namespace corvandel::platform {
class PageText;
class Random;
struct Settings;
} // namespace corvandel::platform

namespace corvandel::online {

class LobbyWeb
{
public:
    LobbyWeb(
        platform::PageText& pageText, platform::Random& random, const platform::Settings& settings);
    LobbyWeb(const LobbyWeb&) = delete;
    LobbyWeb& operator=(const LobbyWeb&) = delete;

    // Sends `request` and leaves the page's text in `holder` ("" after a failed fetch). While a
    // request of the same kind waits for its page (a handler that ran during the wait asked
    // again) nothing is sent and the holder is left as it is: false. A remove request that fails
    // is sent once more, so that a player is not left listed.
    bool send(const LobbyQuery& request, std::string& holder);

private:
    platform::PageText& m_pageText;
    platform::Random& m_random;
    const platform::Settings& m_settings;
    std::array<bool, 4> m_waiting {};
};

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyWeb.h"

#include "platform/Log.h"
#include "platform/PageText.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace corvandel::online {
namespace {

// Clears the waiting mark however the fetch ends.
class WaitingMark
{
public:
    explicit WaitingMark(bool& mark)
        : m_mark(mark)
    {
        m_mark = true;
    }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;
    ~WaitingMark() { m_mark = false; }

private:
    bool& m_mark;
};

} // namespace

LobbyWeb::LobbyWeb(
    platform::PageText& pageText, platform::Random& random, const platform::Settings& settings)
    : m_pageText(pageText)
    , m_random(random)
    , m_settings(settings)
{ }

bool LobbyWeb::send(const LobbyQuery& request, std::string& holder)
{
    // The kind's number is the index, so it must stay within the four marks of m_waiting.
    bool& waiting = m_waiting[static_cast<std::size_t>(request.kind)];
    if (waiting) {
        platform::logWarning("a lobby request of this kind is already waiting for its page");
        return false;
    }
    const WaitingMark mark(waiting);
    const int attempts = request.kind == LobbyRequestKind::Remove ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Drawn anew for each attempt, so the second try of a remove request may go to another
        // script.
        const int script = m_random.roll(10);
        // Emptied before the wait, since a handler running during it could otherwise take the
        // previous reply for the new one.
        holder.clear();
        holder = m_pageText.fetchPageText(
            lobbyUrl(lobbyBaseUrl(m_settings), script, m_settings.LobbyPassValue, request));
        if (!holder.empty()) {
            break;
        }
    }
    // True tells that the request was tried, not that a page came: the caller has to look whether
    // the holder is empty.
    return true;
}

} // namespace corvandel::online

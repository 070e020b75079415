// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby as one piece for the App: its requests to the lobby scripts, the list of opponents,
// the lobby window, the match agreement and the entry from the game window, wired together.

#include "online/LobbyLinkEvents.h"
#include "online/LobbyWeb.h"
#include "online/LobbyWindow.h"
#include "online/MatchAgreement.h"
#include "online/OnlineEntry.h"
#include "online/OpponentList.h"

namespace corvandel::online {

struct LobbyWindows
{
    windows::FormClient& formClient;
    windows::Form1& form1;
};

struct LobbyPlatform
{
    platform::PageText& pageText;
    platform::Random& random;
    const platform::Settings& settings;
};

class Lobby
{
public:
    Lobby(LobbyState& state,
        engine::OnlineMailbox& online,
        LobbyWindows windows,
        LobbyNeeds& needs,
        LobbyLink& link,
        LobbyPlatform platform);
    Lobby(const Lobby&) = delete;
    Lobby& operator=(const Lobby&) = delete;

    LobbyWeb& web() { return m_web; }
    OpponentList& opponents() { return m_opponents; }
    LobbyWindow& window() { return m_window; }
    MatchAgreement& agreement() { return m_agreement; }
    OnlineEntry& entry() { return m_entry; }
    LobbyLinkEvents& linkEvents() { return m_linkEvents; }

private:
    LobbyWeb m_web;
    OpponentList m_opponents;
    LobbyWindow m_window;
    MatchAgreement m_agreement;
    OnlineEntry m_entry;
    LobbyLinkEvents m_linkEvents;
};

} // namespace corvandel::online

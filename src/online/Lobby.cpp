// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/Lobby.h"

namespace corvandel::online {

// Builds the lobby's parts and wires them together. Members are constructed in the header's
// declaration order, and each receives references to ones already built. The agreement is
// constructed before the entry and the link events, so it gets those two by setter in the body.
Lobby::Lobby(LobbyState& state,
    engine::OnlineMailbox& online,
    LobbyWindows windows,
    LobbyNeeds& needs,
    LobbyLink& link,
    LobbyPlatform platform)
    : m_web(platform.pageText, platform.random, platform.settings)
    , m_opponents(state, online, windows.formClient, needs, link, m_web)
    , m_window(state, online, windows.formClient, windows.form1, needs, m_opponents)
    , m_agreement(state, online, windows.formClient, windows.form1, needs, link, m_web, m_window)
    , m_entry(state, online, windows.formClient, windows.form1, needs, m_window)
    , m_linkEvents(state, online, windows.formClient, windows.form1, needs, link, m_window)
{
    m_agreement.setEntry(&m_entry);
    m_agreement.setLinkEvents(&m_linkEvents);
}

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list refresh of the lobby: registers the player with the lobby, fills the table of up to
// ten waiting opponents, and starts listening for requests once the player is listed.

#include "forms/Colour.h"

namespace corvandel::engine {
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::windows {
class FormClient;
} // namespace corvandel::windows

namespace corvandel::online {

class LobbyLink;
class LobbyNeeds;
class LobbyWeb;
struct ListReply;
struct LobbyState;

class OpponentList
{
public:
    OpponentList(LobbyState& state,
        engine::OnlineMailbox& online,
        windows::FormClient& formClient,
        LobbyNeeds& needs,
        LobbyLink& link,
        LobbyWeb& web);
    OpponentList(const OpponentList&) = delete;
    OpponentList& operator=(const OpponentList&) = delete;

    void RefreshOpponentList();
    // Row k (1..10) back to "Unavailable", "0 Points" and "0 / 0", with no tooltip, no status
    // letter, no request and no address.
    void clearRow(int k);
    // The status under the list in `wanted`, or its shade that reads on the lobby's table.
    void showStatusColour(forms::Colour wanted);

private:
    // The reply's entries on the rows, and their addresses for a click when `withAddresses`.
    void showEntries(const ListReply& reply, bool withAddresses);

    LobbyState& m_state;
    engine::OnlineMailbox& m_online;
    windows::FormClient& m_formClient;
    LobbyNeeds& m_needs;
    LobbyLink& m_link;
    LobbyWeb& m_web;
};

} // namespace corvandel::online

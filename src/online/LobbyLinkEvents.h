// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the peer link's events do to the lobby: an answer to a request or the requester's
// confirmation arriving, the answer just sent by the listening end, and a lost link shown in the
// visible lobby. The peer link calls these; what arrives is checked here before it is shown.

#include "platform/Log.h"

#include <span>
#include <string>

namespace corvandel::engine {
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::windows {
class Form1;
class FormClient;
} // namespace corvandel::windows

namespace corvandel::online {

class LobbyLink;
class LobbyNeeds;
class LobbyWindow;
struct LobbyState;

class LobbyLinkEvents
{
public:
    LobbyLinkEvents(LobbyState& state,
        engine::OnlineMailbox& online,
        windows::FormClient& formClient,
        windows::Form1& form1,
        LobbyNeeds& needs,
        LobbyLink& link,
        LobbyWindow& window);
    LobbyLinkEvents(const LobbyLinkEvents&) = delete;
    LobbyLinkEvents& operator=(const LobbyLinkEvents&) = delete;

    // A "Request" message on the connecting end: the answer to this player's request. `fields`
    // are those after the kind.
    void onRequestToClient(std::span<const std::string> fields);
    // A "Request" message on the listening end: the requester's confirmation.
    void onRequestToServer(std::span<const std::string> fields);
    // The listening end just sent the refusal, or the acceptance.
    void onRefusalSent();
    void onAcceptanceSent();
    // The lost-link panel of a running online game ("This Game is Canceled"), and of an
    // agreement under way ("Click on Cancel to find an other opponent"). Both show the panel,
    // which a running game may have hidden.
    void showGameCanceledPanel();
    void showFindOtherOpponentPanel();
    // The acceptor's caller left, or never began, after the acceptance: the panel tells it in the
    // texts of a lost link, with CANCEL alone, and brings the lobby up when the notify box is
    // ticked.
    void showCallerLeftPanel();
    void hideRequestPanel();

private:
    // Gives the rows whose address is `address` a status letter and its tooltip.
    void markRows(const std::string& address, bool accepted);
    void placePanel();
    // The lost link's title and "Click on Cancel to find an other opponent or play against PC !".
    void findOtherOpponentTexts();
    void lostLinkPanelTail();
    // The message line and CANCEL alone, on the panel brought up when it was hidden.
    void singleCancelPanel();

    LobbyState& m_state;
    engine::OnlineMailbox& m_online;
    windows::FormClient& m_formClient;
    windows::Form1& m_form1;
    LobbyNeeds& m_needs;
    LobbyLink& m_link;
    LobbyWindow& m_window;
    // What callers send wrong: a run logs the first few and how many there were.
    platform::CappedWarnings m_callerWarnings {"peer link"};
};

} // namespace corvandel::online

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the peer link and online play ask of the lobby window (`FormClient`): whether it shows,
// its lost-link panel, its opening, the agreement's steps around the link, and its web requests.

#include "online/PeerWords.h"

#include <span>
#include <string>
#include <string_view>

namespace corvandel::online {

// The two texts of a lost link shown in the visible lobby's request panel.
enum class LostLinkPanel
{
    // A running online game was lost: "This Game is Canceled - Push the button above to confirm !"
    // with the opponent's name, record and game length.
    GameCanceled,
    // No game ran (an agreement was under way): "Click on Cancel to find an other opponent or
    // play against PC !"
    FindOtherOpponent,
};

class LobbyServices
{
public:
    virtual ~LobbyServices() = default;

    virtual bool lobbyVisible() const = 0;
    // The request panel `FrameRequest` shows.
    virtual bool requestPanelVisible() const = 0;
    // The lost-link panel with its panel tail: CANCEL offered, `LinkState` "Connection-Lost".
    virtual void showLostLinkPanel(LostLinkPanel panel) = 0;
    // The Tag of `Check1Aviser`.
    virtual void setNotifyTag(std::string_view tag) = 0;
    // Opens the lobby window; with `LinkState` "Connection-Lost-Tell-Client" or
    // "Connection-Lost-Tell-Server" it shows the lost-link panel, where PC continue calls
    // `PC_Take_Over`.
    virtual void LblWebOpponent_Click() = 0;

    // The rest of the connection-request handler, once the request was accepted.
    virtual void onConnectionRequest(const std::string& remoteAddress) = 0;
    // A "Request" message arrived on an end (its fields after the kind); the log line is written.
    virtual void onAgreementMessage(LinkRole end, std::span<const std::string> fields) = 0;
    // The Server end sent what `ServerInbox` announced: the refusal or the acceptance.
    virtual void onRefusalSent() = 0;
    virtual void onAcceptanceSent() = 0;
    // The Server end dropped a caller with whom no game was agreed: its request goes without a
    // word, as after a lookup that found nobody, and the end listens again.
    virtual void onCallerDropped() = 0;

    // Takes the player off the lobby; it returns within the page fetch's time limit.
    virtual void RemoveRequest() = 0;
    virtual void hideRequestPanel() = 0;
};

} // namespace corvandel::online

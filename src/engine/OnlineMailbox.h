// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game table's mailbox for online play: the words and payload it shares with the peer link,
// and the link's services it calls. While `OnlineGame` is false none of it is touched.

#include <array>
#include <string>
#include <string_view>

namespace corvandel::engine {

// Shared with online play: the engine sets the send command, the waits and the pending action;
// the link sets the inbox words and the received payload.
struct OnlineMailbox
{
    bool OnlineGame = false;
    // "Client" or "Server"; `DealerRole` is the dealer's role, written by the table.
    std::string MyRole;
    std::string OpponentRole;
    std::string DealerRole;
    std::string OpponentName;
    std::string OpponentComputer;
    std::string OpponentRecord;
    std::string OnlineGameLength;
    std::string OpponentIp;

    // Sending: `LinkState` names the message ("Server-Send-Pack", "Client-Send-Card", ...),
    // `MessageSubtype` its kind ("Player-1-Cut", "Card-Played", ...); the payload is this
    // side's own.
    std::string LinkState;
    std::string MessageSubtype;
    int PeerCutOrCardIndex = 0; // a cut's deck position, or a laid card's hand slot 1..4
    int StartCardPosition = 0; // 13..52
    // Hand positions 1..6 of each side's throws: this side's own as sent, the opponent's as
    // received.
    std::array<int, 2> ServerDiscards {};
    std::array<int, 2> ClientDiscards {};
    std::string LastSentCommand;
    std::string LastSentSubtype;
    std::string AwaitingAck; // "sent" while a message waits for its acknowledgement

    // Receiving: what the peer sent, kept apart from what this side sends, so that neither a
    // send nor a resend ever overwrites a value still to be taken. Each word is left by the link
    // when the table may take it, and cleared by the table's step that takes it
    // (`TableContext::takeInboxWord`).
    std::array<int, 52> ReceivedDeck {}; // always a permutation of 1..52 once received
    std::string ReceivedDeckSubtype; // "Player-1-Cut", "P1-New-Deck", ...
    bool ReceivedDeckFresh = false; // a received deck waits to be dealt or cut
    int ReceivedCutOrCardIndex = 0; // the opponent's cut 1..52 or laid card's slot 1..4
    int ReceivedStartCardPosition = 0; // 13..52
    std::string ClientInbox;
    std::string ServerInbox;

    // "wait", "Get-Deck", "Wait4Discard", "Wait4-Start-Card", "Find-Start-Card",
    // "GameOverDisconnect" or "".
    std::string PeerWaitState;
    // The move the player owes: "Cut-LowCardDeals", "LblShuffleDeal", "Discard2Cards",
    // "Cut-StartCard", "Play-A-Card", "New-Deal-Now" or "".
    std::string PendingPlayerAction;
    bool MoveTimeLimitOn = false;
    int MoveTimeLimit = 0; // seconds
    int MoveCountdown = 0;
    std::string GameOverMark; // "FINIE", then "GAME-FINIE", then "Ready-Anew"
    std::string CancelForOnlineFlag; // "Cancel-PC-Game"
    std::string ListedFlag; // not "" while listed in the lobby

    // Forgets the opponent, the roles and the payload when an online game ends or is cancelled,
    // and leaves online play.
    void clearOpponent()
    {
        OpponentName.clear();
        OpponentComputer.clear();
        OpponentRecord.clear();
        OnlineGameLength.clear();
        OpponentIp.clear();
        MyRole.clear();
        OpponentRole.clear();
        DealerRole.clear();
        PeerCutOrCardIndex = 0;
        StartCardPosition = 0;
        ServerDiscards = {};
        ClientDiscards = {};
        forgetReceived();
        OnlineGame = false;
    }

    // Forgets what the peer sent and the words it left.
    void forgetReceived()
    {
        ReceivedDeckSubtype.clear();
        ReceivedDeckFresh = false;
        ReceivedCutOrCardIndex = 0;
        ReceivedStartCardPosition = 0;
        ClientInbox.clear();
        ServerInbox.clear();
    }
};

// The link's services the table calls.
class OnlineLink
{
public:
    virtual ~OnlineLink() = default;

    // Sends the message that `LinkState` and `MessageSubtype` name, then clears `LinkState`.
    virtual void SendGameMessage() = 0;
    // Starts or stops the player's move countdown by `PendingPlayerAction`.
    virtual void UpdateMoveCountdown() = 0;
    // The table took an inbox word: the next received message may come.
    virtual void inboxWordTaken() = 0;
    // What the peer sent cannot be played on this table (the two tables would part ways): the
    // link counts it as broken peer data and offers the computer's take-over. Never applied.
    virtual void rejectPeerData(std::string_view reason) = 0;
    // `TimerConfirmSent`: resends the last message until it is acknowledged.
    virtual void startConfirmSent() = 0;
    // `TimerNeedData`: polls the wait in `PeerWaitState` (at the end of a game, the wait for the
    // end notice).
    virtual void startNeedData() = 0;
    virtual void stopNeedData() = 0;
    // Takes the player off the lobby (the remove request) and unticks the notify box.
    virtual void RemoveRequest() = 0;
    // Hides the lobby's request panel.
    virtual void hideRequestPanel() = 0;
    // Closes the peer link of `MyRole` without the lost-link panel, when it is open.
    virtual void closeLinkQuietly() = 0;
};

} // namespace corvandel::engine
